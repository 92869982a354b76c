#pragma once

#include <QString>

namespace mavu::tuxws {

/// The workstation middleware library "wtuxws32.dll": the Tuxedo workstation client of the maker's middleware.
/// No such client exists on this platform, so the library is absent unless a test makes it present.
/// Once loaded it stays loaded.
///
/// Error numbers: the Tuxedo ones the callers test.
inline constexpr int TPEINVAL = 4;   ///< invalid arguments
inline constexpr int TPENOENT = 6;   ///< no such buffer type
inline constexpr int TPEPROTO = 9;   ///< protocol error
inline constexpr int TPESYSTEM = 12; ///< system error

/// What the test hook makes of the library.
enum class Library { Missing, Present, EntryMissing };
/// Test hook: the library's state, the address tpgetrealip gives and, when `failure` is not empty, the error
/// text tpgetrealip raises in place of giving it.
void setLibrary(Library state, const QString& realIp = QString(), const QString& failure = QString());

/// True when the file "wtuxws32.dll" lies in the host executable's directory.
bool libraryFileExists();
/// Loads the library from the host executable's directory; false when it cannot be loaded.
bool loadLibrary();
/// True when the loaded library exports `name` (of tpgetrealip, tpalloc, tpfree, gettperrno, tpstrerror).
bool hasExport(const QString& name);

/// Fills `ip` with the workstation's external IP address; raises MavuError on a failure of the client.
void tpgetrealip(QString& ip);
/// A zero-filled typed buffer of `size` bytes; nullptr (and gettperrno set) for a type other than "STRING" or a
/// size not above 0. Free it with tpfree.
char* tpalloc(const char* type, const char* subtype, long size);
void tpfree(char* buffer);
/// The error number of the calling thread's last failed call; 0 when none failed.
int gettperrno();
/// Sets the calling thread's error number (the library's functions do on failure).
void settperrno(int error);
/// The text of an error number.
QString tpstrerror(int error);

} // namespace mavu::tuxws
