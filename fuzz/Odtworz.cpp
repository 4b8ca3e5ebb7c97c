// Replays files (or every file of the folders given) through a fuzz target once each: the
// committed corpus as a plain regression test in the normal build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize);

namespace {
int Odtworz(const std::filesystem::path &APlik)
{
    std::ifstream f(APlik, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", APlik.c_str());
        return 1;
    }
    const std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.data()), b.size());
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    int bledy = 0, pliki = 0;
    for (int a = 1; a < argc; ++a) {
        const std::filesystem::path p(argv[a]);
        if (std::filesystem::is_directory(p)) {
            for (const auto &e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) {
                    bledy += Odtworz(e.path());
                    ++pliki;
                }
        } else {
            bledy += Odtworz(p);
            ++pliki;
        }
    }
    std::printf("%d inputs replayed\n", pliki);
    return bledy == 0 && pliki > 0 ? 0 : 1;
}
