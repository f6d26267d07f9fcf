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
class HistoryFileLock;

// The file that keeps the history between runs; it holds exactly the stored block's bytes.
class HistoryFile {
 public:
  explicit HistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // The history to use: the file's when it holds a sound block, else the shipped one. A file
  // that breaks the stored layout is renamed aside to <path>.damaged-YYYYMMDD-HHMMSS and never
  // written again; the message names both paths.
  LoadedHistory load() const;

  // Replaces the file with this history: stage() then commit(). Throws std::runtime_error.
  void save(const DrawHistory& history) const;
  // The first half of a save: the new bytes written and flushed to a temporary file beside the
  // file. Until the commit the old file stays as it was.
  StagedSave stage(const DrawHistory& history) const;

  // Waits for and takes the advisory lock that every writer of this file holds for its
  // read-check-write, so that no save is made from a history another writer has since replaced.
  // The lock is on <path>.lock beside the file (the file itself is replaced by each save). Throws
  // std::runtime_error.
  HistoryFileLock lock() const;

 private:
  std::filesystem::path path_;
};

// Holds the lock of a history file until it is destroyed.
class HistoryFileLock {
 public:
  HistoryFileLock(HistoryFileLock&& other) noexcept;
  HistoryFileLock& operator=(HistoryFileLock&&) = delete;
  ~HistoryFileLock();

 private:
  friend class HistoryFile;
  explicit HistoryFileLock(int fd) : fd_(fd) {}
  int fd_;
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
  StagedSave(std::filesystem::path temporary, std::filesystem::path target)
      : temporary_(std::move(temporary)), target_(std::move(target)) {}

  std::filesystem::path temporary_;
  std::filesystem::path target_;
};

// The start-up load from the default path, with its message (if any) written to `diagnostics`.
DrawHistory loadStartupHistory(std::ostream& diagnostics);

}  // namespace history
