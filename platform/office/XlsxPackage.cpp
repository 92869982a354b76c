// Reading an .xlsx package's parts: deflated parts through ISA-L's inflater, which is several times faster than
// zlib's behind libzip and computes the CRC as it writes.
#include "platform/office/XlsxPackage.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <vector>

#include <QFile>

namespace mavu::office {
namespace {

/// No part of a workbook the imports read comes near this; a larger one is refused rather than inflated.
constexpr zip_uint64_t kMaxPartBytes = 256u * 1024 * 1024;
/// The compressed bytes read from the file at a time.
constexpr std::size_t kInputStep = 64 * 1024;

} // namespace

Zip openArchive(const QString& path) {
    int error = 0;
    Zip archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        throw badWorkbook(path);
    }
    return archive;
}

PackagePart::PackagePart(zip_t* archive, const std::string& name, const QString& path) : m_path(path) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
        return;
    }
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
    if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxPartBytes) {
        throw badWorkbook(path);
    }
    // An encrypted part goes through libzip, which refuses it without its password.
    m_deflated = (stat.valid & kNeeded) == kNeeded && stat.comp_method == ZIP_CM_DEFLATE &&
                 (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method == ZIP_EM_NONE;
    m_file.reset(zip_fopen(archive, name.c_str(), m_deflated ? ZIP_FL_COMPRESSED : 0));
    if (!m_file) {
        throw badWorkbook(path);
    }
    m_size = std::size_t(stat.size);
    m_compressedSize = std::size_t(stat.comp_size);
    m_crc = stat.crc;
}

void PackagePart::read(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived) {
    if (m_deflated) {
        inflate(data, step, arrived);
    } else {
        readThroughLibzip(data, step, arrived);
    }
    if (zip_fclose(m_file.release()) != 0) {
        throw badWorkbook(m_path);
    }
}

void PackagePart::inflate(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived) {
    auto state = std::make_unique<inflate_state>();
    isal_inflate_init(state.get());
    state->crc_flag = ISAL_GZIP_NO_HDR; // a raw stream, its CRC-32 kept in state->crc
    std::vector<unsigned char> input(std::min(kInputStep, std::max<std::size_t>(m_compressedSize, 1)));
    std::size_t unread = m_compressedSize;
    std::size_t done = 0;
    while (state->block_state != ISAL_BLOCK_FINISH) {
        // Once the input is done the inflater may still hold output, which the next calls hand out.
        if (state->avail_in == 0 && state->block_state != ISAL_BLOCK_INPUT_DONE) {
            const zip_int64_t got = unread ? zip_fread(m_file.get(), input.data(), std::min(input.size(), unread)) : 0;
            if (got <= 0) {
                throw badWorkbook(m_path); // the stream ends before its last block
            }
            unread -= std::size_t(got);
            state->next_in = input.data();
            state->avail_in = std::uint32_t(got);
        }
        // Past the part's size a byte of room tells a stream that would write more than the part holds.
        unsigned char past;
        const std::size_t room = std::min(step, m_size - done);
        state->next_out = room ? reinterpret_cast<unsigned char*>(data + done) : &past;
        state->avail_out = std::uint32_t(room ? room : 1);
        const std::uint32_t inBefore = state->avail_in;
        if (isal_inflate(state.get()) < 0 || (room == 0 && state->avail_out == 0)) {
            throw badWorkbook(m_path);
        }
        const std::size_t written = (room ? room : 1) - state->avail_out;
        if (written == 0 && state->avail_in == inBefore && state->block_state != ISAL_BLOCK_FINISH) {
            throw badWorkbook(m_path); // no step on: the stream is not one the inflater reads
        }
        if (written > 0) {
            done += written;
            arrived(done);
        }
    }
    if (done != m_size || state->crc != m_crc) {
        throw badWorkbook(m_path);
    }
}

void PackagePart::readThroughLibzip(char* data, std::size_t step, const std::function<void(std::size_t)>& arrived) {
    for (std::size_t done = 0; done < m_size;) {
        const zip_int64_t got = zip_fread(m_file.get(), data + done, std::min(step, m_size - done));
        if (got <= 0) {
            throw badWorkbook(m_path);
        }
        done += std::size_t(got);
        arrived(done);
    }
    // The read that reaches the end is the one where libzip compares the CRC.
    char past;
    if (zip_fread(m_file.get(), &past, 1) != 0) {
        throw badWorkbook(m_path);
    }
}

std::string readPart(zip_t* archive, const std::string& name, const QString& path) {
    PackagePart part(archive, name, path);
    std::string bytes(part.size(), '\0');
    if (part) {
        part.read(bytes.data(), bytes.size(), [](std::size_t) {});
    }
    return bytes;
}

} // namespace mavu::office
