/*
 * Turns the argument list into an AtlasCommand or an error text, stopping at the first argument it
 * cannot accept. Flags are read in pairs with their value, in any order; a size that is not given
 * keeps its default from AtlasOptions, and a repeated flag overwrites the earlier value.
 */
#include "tools/atlas/AtlasCommandLine.h"

#include <charconv>

namespace tools::atlas {
namespace {

// Gives nullopt unless the whole text is a number from 1 to largest: "128px" stops at the 'p'
// before the end, and an empty text or an int overflow sets error.
std::optional<int> ParsePositive(const std::string& text, int largest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > largest) return std::nullopt;
    return value;
}

}  // namespace

AtlasCommandParse ParseAtlasCommandLine(const std::vector<std::string>& arguments) {
    AtlasCommand command;
    bool haveArt = false;
    bool haveOut = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // A missing value becomes an empty one, which both branches that take a value refuse.
        const std::string value = hasValue ? arguments[i + 1] : "";
        if (flag == "--art" || flag == "--out") {
            if (value.empty()) return {std::nullopt, flag + " needs a folder"};
            (flag == "--art" ? command.options.artFolder : command.outFolder) = value;
            (flag == "--art" ? haveArt : haveOut) = true;
        } else if (flag == "--pixels-per-unit" || flag == "--max-page") {
            const std::optional<int> number = ParsePositive(value, flag == "--max-page" ? 16384 : 4096);
            if (!number) return {std::nullopt, flag + " needs a positive whole number, got \"" + value + "\""};
            (flag == "--max-page" ? command.options.maxPageSize : command.options.pixelsPerUnit) = *number;
        } else {
            return {std::nullopt, "unknown argument \"" + flag + "\""};
        }
        ++i;
    }
    if (!haveArt || !haveOut) return {std::nullopt, "both --art and --out are needed"};
    return {command, ""};
}

}  // namespace tools::atlas
