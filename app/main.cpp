#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessDemo.h"
#include "app/UserData.h"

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
    const app::UserData userData = app::OpenUserData(options.dataDir);
    if (!userData.folder.empty()) {
        std::cout << "data folder: " << userData.folder.string() << " (from " << userData.folderSource << "); "
                  << userData.preferences->Keys().size() << " saved preferences\n";
    } else {
        std::cout << "data folder: none usable; preferences are kept in memory for this run\n";
    }
    app::RunHeadlessDemo(options.frames, options.seed, std::cout);
    return 0;
}
