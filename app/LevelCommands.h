// The game binary's level tools: "quillorun level <command> ...".
//   level check FILE          every problem of a level file or sketch, with its place; exit 1 on any
//   level compile SKETCH OUT  compiles a level sketch into the level file the game reads
//   level dump FILE|MAPNAME   what the level builder makes of a level, as JSON
//   level render FILE|MAPNAME OUT.png   a picture of the whole level for review
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `arguments` are those after "level". Returns the process exit code.
int RunLevelCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace app
