#pragma once
// The system calls that the file writers (RecordIO.cpp), the write journal (WriteJournal.cpp)
// and the rollback journal on disk (RollbackJournal.cpp) share. Only support/ uses these; the
// rest of the program goes through RecordIO.h.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf::fileops {

// Throws IoError "<what> "<path>": <the system's reason for errno>".
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path);

// Writes all n bytes at offset. Throws IoError.
void WriteAll(int fd, const void* src, std::size_t n, std::uint64_t offset, const std::string& path);
// Reads up to n bytes at offset; fewer only at the end of the file. Throws IoError.
std::size_t ReadAt(int fd, void* dest, std::size_t n, std::uint64_t offset, const std::string& path);
// Reads the rest of an open file into bytes. Throws IoError.
void ReadAllFrom(int fd, std::vector<std::uint8_t>& bytes, const std::string& path);

// A league folder comes from other users: a file of it is written in place only when it is a
// regular file of its own. Throws IoError "cannot write "<path>": it is a link" for a
// symbolic link, "... it has more than one link" for a hard link (writing it would change
// the file under its other names too, which may lie outside the folder) and "... it is not
// a file" for anything else.
void RefuseUnlessOwnRegularFile(const struct stat& st, const std::string& path);
// Opens a file for writing in place (flags: O_RDWR or O_WRONLY, with O_CREAT to create it
// when missing), never through a link and only as a regular file of its own. O_NONBLOCK keeps
// a named pipe from blocking the open; it has no effect on a regular file. Throws IoError.
int OpenOwnFileForWriting(const std::string& path, int flags);
// Opens a file for reading: without blocking (a named pipe would hold the open until some
// writer came) and only when it is a regular file (a link is followed to what it names).
// -1 when nothing is there; throws IoError "cannot read "<path>": it is not a file" for a
// folder, a pipe, a device or a socket, and IoError for any other failure.
int OpenForReading(const std::string& path);
// What an entry standing at path is, without following a link: false when nothing is there.
// Throws IoError when the entry cannot be examined for another reason.
bool StatEntry(const std::string& path, struct stat& st);

// The temporary file a whole-file replacement writes first, in the target's folder:
// ".<name>.tmp<eight hex digits>".
std::string TempPathFor(const std::string& path);
// Whether a bare name is one TempPathFor makes.
bool IsReplacementTempName(std::string_view name);
// Writes bytes into a new temporary file beside path and returns its path, flushed to disk
// when asked. Throws IoError naming path (not the temporary file), leaving no temporary file.
std::string WriteTempFile(const std::string& path, const std::uint8_t* bytes, std::size_t n, bool flush);

// Durability, each call counted in FlushCount(): one file's data and size, one folder's
// entries, and everything written on the file system that holds a folder.
void FlushFile(int fd, const std::string& path);
void FlushFolder(const std::string& folder);
void SyncFileSystemOf(const std::string& folder);
// Whether two paths lie on the same file system (false when either cannot be examined).
bool SameFileSystem(const std::string& a, const std::string& b);

// Whether a file or folder changed on disk less than one tick of its file system's clock before
// now: another change within that tick may leave its times as they are, so what was read of it
// now cannot be known to match later by its times alone. Times without a fraction of a second
// are of a file system that keeps whole seconds (or two), whose tick is taken as two seconds.
bool ChangedWithinATick(const struct stat& st);
// Whether a stamp taken now of what st describes (a file, a folder's entries) is settled: a later
// stamp equal to it tells that nothing changed. Not when it changed within a tick, unless the
// program itself has just made that change (ownChange): what the program wrote is what it knows
// is there, so its stamp is not made again a tick later. A change from outside in the same clock
// tick after the program's own, on a file system that does not give a change after a look a
// later time, is the one change such a stamp misses (docs/ARCHITECTURE.md, "Game and season
// speed").
bool StampSettled(const struct stat& st, bool ownChange);

// A point of a multi-file update at which a crash is worth testing (after each change to a
// file on disk); a test's hook runs there.
void CrashPoint(const char* what);

// Whether a test's write-fault hook makes this change to the disk fail (a full disk); errno
// then holds the error it fails with. Every call below that changes the disk asks first.
bool FaultInjected(const char* call);

}  // namespace tf::fileops
