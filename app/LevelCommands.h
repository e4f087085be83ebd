// The game binary's level tools: "quillorun level <command> ...".
//   level check FILE          every problem of a level file or sketch, with its place; exit 1 on any
//   level compile SKETCH OUT  compiles a level sketch into the level file the game reads
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `arguments` are those after "level". Returns the process exit code.
int RunLevelCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace app
