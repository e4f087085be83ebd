#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessDemo.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "quillorun: " << parsed.error << "\n";
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    app::RunHeadlessDemo(options.frames, options.seed, std::cout);
    return 0;
}
