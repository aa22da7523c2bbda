#pragma once
// Where the window module may come from and whether a file is one: the
// executable runs the module's code with the user's rights, so only a file
// that belongs to this installation and to nobody else is ever opened.

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The stamp the module carries and the executable expects: a module of
// another version of the program, or no module at all, has none or another.
inline constexpr std::string_view kWindowStampMark = "charthos window module stamp: ";

// The places the module is looked for, in order: beside the executable (a
// build, or a folder the user put both in) when its path is known and
// absolute, then the installation's own folder, compiled in (absolute). No
// relative path is ever a candidate.
std::vector<std::string> WindowModuleCandidates(const std::string& executablePath,
                                                const std::string& moduleName,
                                                const std::string& installedModule);

// What is wrong with the module file open at `fd` (at `path`, in `folder`)
// for `expectedStamp`, or "" when it may be loaded: a regular file owned by
// root or by the user, writable by nobody else, in a folder of theirs that
// nobody else may write; an ELF shared object for this machine whose parts
// all lie inside the file (a cut file would fault once mapped); carrying
// exactly `expectedStamp` after kWindowStampMark.
std::string WindowModuleProblem(int fd, const std::string& folder, std::string_view expectedStamp);

}  // namespace app
