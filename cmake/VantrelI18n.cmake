# Translations of the whole program: every <folder>/translations/<domain>_<code>.ts in the
# source tree is compiled by lrelease and embedded as ":/i18n/<domain>_<code>.qm" in the
# static library vantrel_i18n. Adding a .ts file needs no edit here (re-run of CMake is
# automatic through CONFIGURE_DEPENDS). Link vantrel_i18n into every executable that
# switches languages; the resource object files come with it.

file(GLOB vantrel_ts_files CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/*/translations/*.ts
  ${PROJECT_SOURCE_DIR}/*/*/translations/*.ts)
# Build trees inside the source tree must not feed their own files back in.
list(FILTER vantrel_ts_files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/build[^/]*/")
list(FILTER vantrel_ts_files EXCLUDE REGEX "^${PROJECT_BINARY_DIR}/")
list(SORT vantrel_ts_files)

set(vantrel_qm_dir ${PROJECT_BINARY_DIR}/i18n)
file(MAKE_DIRECTORY ${vantrel_qm_dir})
set_source_files_properties(${vantrel_ts_files} PROPERTIES OUTPUT_LOCATION ${vantrel_qm_dir})

add_library(vantrel_i18n STATIC ${PROJECT_SOURCE_DIR}/cmake/i18n_anchor.cpp)
target_link_libraries(vantrel_i18n PUBLIC Qt6::Core)

if(vantrel_ts_files)
  qt_add_lrelease(vantrel_i18n
    TS_FILES ${vantrel_ts_files}
    QM_FILES_OUTPUT_VARIABLE vantrel_qm_files
    OPTIONS -silent)
  # In a static library Qt builds the resource as an object library and propagates its
  # objects to every consumer, so the initialiser runs without Q_INIT_RESOURCE.
  qt_add_resources(vantrel_i18n vantrel_i18n
    PREFIX /i18n
    BASE ${vantrel_qm_dir}
    FILES ${vantrel_qm_files})
endif()
