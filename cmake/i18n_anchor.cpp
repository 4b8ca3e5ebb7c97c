// vantrel_i18n carries only the compiled translations; a static library needs one source.
namespace vantrel_i18n_anchor {
int anchor = 0;
}
