#pragma once
// Where the program's own files live: beside the running executable, or, when
// the executable's folder is not writable by the user (an installed program),
// in the per-user folder $XDG_CONFIG_HOME/charthos (default ~/.config/charthos).
// Every path of the program is computed here and nowhere else.

#include <string>

namespace platform {

// Full path of the running executable (/proc/self/exe), or the path set by
// SetExecutablePathForTesting.
std::string ExecutablePath();

// Makes ExecutablePath() answer `path` (empty: the real one again), so that a
// test can place the program's files in a temporary directory.
void SetExecutablePathForTesting(std::string path);

// The directory part of `path`, with its trailing '/' ("" when there is none).
std::string ExtractFilePath(const std::string& path);

// `path` with the extension of its file name (from the last '.' of the file
// name on) replaced by `ext`; appended when the file name has no '.'.
std::string ChangeFileExt(const std::string& path, const std::string& ext);

// The user's home folder: $HOME, else the one of the user database; "" when
// none is known.
std::string HomeFolder();

// A base folder of the XDG rules: $`variable` when it holds an absolute path,
// else the home folder's `fallback` (".config", ".cache", ".local/share");
// "" when no home folder is known. No trailing '/'.
std::string XdgBaseFolder(const char* variable, const char* fallback);

// The per-user folder: $XDG_CONFIG_HOME/charthos when that variable holds an
// absolute path, else $HOME/.config/charthos (HOME from the user database when
// unset); "" when no home folder is known. No trailing '/'. Not created here:
// the writers of files.h create it when they write into it.
std::string PerUserFolder();

// The separator of a path's folders: '/', or '\\' on Windows.
char PathSeparator();

// Where one of the program's files is read and where it is written.
struct SidecarPaths {
  std::string read;   // the per-user file when it exists there, else the one beside the executable
  std::string write;  // beside the executable when its folder is writable, else the per-user file
};

// Locates `fileName` (a bare name such as "ExplainE.txt" or "charthos.INI"):
// beside the executable when a file can really be created in its folder
// (IsWritableByUser), else in the per-user folder. Writing to the per-user
// folder creates it when missing. The same rule on every system
// (sidecar.cpp).
SidecarPaths LocateSidecar(const std::string& fileName);

// The program's settings file: the executable's file name with ".INI".
SidecarPaths SettingsFilePaths();

}  // namespace platform
