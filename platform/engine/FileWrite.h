// Writing a whole file so that it either holds every byte or is left as it was: the bytes go
// to a temporary file beside it, every write and the close are checked (a full disk shows up
// in either), and only then is the temporary renamed over the target. A target that exists
// and is not a regular file (a device such as /dev/stdout) is written in place, checked alike.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False, with the reason (naming the file) in `error`, when any byte could not be written.
bool WriteFileChecked(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
