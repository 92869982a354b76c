// The zip package of an .xlsx workbook: its archive and the bytes of its parts.
#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"

namespace mavu::office {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

/// The package at `path`, read-only; raises badWorkbook for a file that is no zip archive.
Zip openArchive(const QString& path);

/// A part of the package opened for reading its bytes once. A deflated part is inflated here through ISA-L,
/// which checks its CRC as it goes; a part kept any other way is read through libzip, which checks the CRC once
/// a read reaches the part's end. Every fault of a part (its size, its data, its CRC) raises badWorkbook.
class PackagePart {
public:
    /// The part of that name; one that is not there (false) when the package has no such part. The archive
    /// must not be read elsewhere until the part is read.
    PackagePart(zip_t* archive, const std::string& name, const QString& path);

    explicit operator bool() const { return bool(m_file); }
    std::size_t size() const { return m_size; }
    /// Reads the part's bytes into `data` (size() of them), `step` at a time, telling `arrived` the count there
    /// after each step.
    void read(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived);

private:
    void inflate(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived);
    void readThroughLibzip(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived);

    QString m_path;
    ZipFile m_file; ///< of a deflated part: its compressed bytes
    std::size_t m_size = 0;
    std::size_t m_compressedSize = 0;
    std::uint32_t m_crc = 0;
    bool m_deflated = false;
};

/// The bytes of the named part; empty when the package has no such part.
std::string readPart(zip_t* archive, const std::string& name, const QString& path);

} // namespace mavu::office
