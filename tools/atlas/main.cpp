// quillorun_atlas: compiles the SVG art into texture pages and atlas.json during the build.
// Any problem prints "error: <file>: <what>" and exits non-zero so the build stops there.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/AtlasCommandLine.h"
#include "tools/atlas/AtlasWriter.h"

namespace {

constexpr const char* kUsage =
    "usage: quillorun_atlas --art <dir> --out <dir> [--pixels-per-unit 128] [--max-page 2048]\n";

// Compares the summed sprite area with the summed page area; the first factor of each product is
// cast so that the multiplication runs in double.
void PrintSummary(const tools::atlas::Atlas& atlas, const tools::atlas::AtlasCommand& command) {
    double used = 0.0;
    double total = 0.0;
    for (const auto& sprite : atlas.sprites) used += static_cast<double>(sprite.w) * sprite.h;
    for (const auto& page : atlas.pages) total += static_cast<double>(page.width()) * page.height();
    std::cout << "atlas: " << atlas.sprites.size() << " sprites on " << atlas.pages.size() << " page(s)";
    for (const auto& page : atlas.pages) std::cout << " " << page.width() << "x" << page.height();
    // With no pages the total stays zero and the percentage is left out, which avoids a division
    // by zero. Adding 0.5 before the cast rounds to nearest: 37.6 becomes 38.1 and prints 38.
    if (total > 0.0) std::cout << ", " << static_cast<int>(100.0 * used / total + 0.5) << "% filled";
    if (atlas.sprites.empty()) std::cout << " (no drawings under " << command.options.artFolder.string() << ")";
    std::cout << " -> " << command.outFolder.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tools::atlas::ParseAtlasCommandLine(arguments);
    // A bad command line gets status 2 and the usage text, while an exception from building or
    // writing gets status 1 and only its message.
    if (!parsed.command) {
        std::cerr << "error: " << parsed.error << "\n" << kUsage;
        return 2;
    }
    try {
        const tools::atlas::Atlas atlas = tools::atlas::AtlasBuilder::Build(parsed.command->options);
        tools::atlas::AtlasWriter::Write(atlas, parsed.command->outFolder);
        // Comes after Write, so the summary appears only once writing has returned without
        // throwing.
        PrintSummary(atlas, *parsed.command);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}
