// The game binary's replay tools, on the build's compiled levels, headless:
//   replay FILE                          plays a replay and prints its outcome as one JSON line;
//                                        exit 1 when it does not finish its map
//   solve MAPNAME --out FILE [--from MAP] [--seed N] [--runs N] [--jump forgiving|classic]
//                                        searches for a finishing run and writes its replay,
//                                        with forgiving jumps unless told otherwise
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `arguments` are those after "replay" or "solve". Return the process exit code.
int RunReplayCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunSolveCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace app
