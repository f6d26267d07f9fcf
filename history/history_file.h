#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "history/draw_history.h"

namespace history {

// Where the user's history lives: $XDG_DATA_HOME/velmoria-pick5/history.bin, or
// ~/.local/share/velmoria-pick5/history.bin when XDG_DATA_HOME is unset, empty or relative.
// `home` stands in for $HOME; throws std::runtime_error when neither gives a folder.
std::filesystem::path historyFilePath(const char* xdgDataHome, const char* home);
// The same for this process's environment (falling back on the password database for $HOME).
std::filesystem::path defaultHistoryFilePath();

struct LoadedHistory {
  enum class Source { File, Shipped };

  DrawHistory history;
  Source source;
  // One line for standard error when something needs telling (a damaged or unreadable file);
  // empty otherwise.
  std::string message;
};

class StagedSave;

// The file that keeps the history between runs; it holds exactly the stored block's bytes.
class HistoryFile {
 public:
  explicit HistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // The history to use: the file's when it holds a sound block, else the shipped one. A file
  // that breaks the stored layout is renamed aside to <path>.damaged-YYYYMMDD-HHMMSS and never
  // written again; the message names both paths. Temporary files of saves whose writer died are
  // removed first (as by stage()).
  LoadedHistory load() const;

  // Replaces the file with this history: stage() then commit(). Throws std::runtime_error.
  void save(const DrawHistory& history) const;
  // The first half of a save: the new bytes written and flushed to a temporary file beside the
  // file, <path>.tmp-XXXXXX, which this process holds an flock on until the commit, so that
  // other processes can tell it from one left by a writer that died. Those are removed here.
  // Until the commit the old file stays as it was.
  StagedSave stage(const DrawHistory& history) const;

 private:
  std::filesystem::path path_;
};

// A new history waiting in its temporary file. Destroying it uncommitted removes the file.
class StagedSave {
 public:
  StagedSave(StagedSave&& other) noexcept;
  StagedSave& operator=(StagedSave&&) = delete;
  ~StagedSave();

  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Renames the temporary file over the history file and flushes the folder. A history file
  // that is damaged or cannot be read is first moved aside (or, failing that, the save is
  // refused), so a damaged file is never replaced. Throws std::runtime_error.
  void commit();

 private:
  friend class HistoryFile;
  StagedSave(std::filesystem::path temporary, std::filesystem::path target, int fd)
      : temporary_(std::move(temporary)), target_(std::move(target)), fd_(fd) {}
  // Closes the temporary file, which gives up its lock.
  void releaseTemporary();

  std::filesystem::path temporary_;
  std::filesystem::path target_;
  int fd_;
};

// The start-up load from the default path, with its message (if any) written to `diagnostics`.
DrawHistory loadStartupHistory(std::ostream& diagnostics);

}  // namespace history
