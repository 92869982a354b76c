#pragma once

#include <map>
#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/r7/J4Packet.h"

namespace mavu::r7 {

/// The R7 SDK of the maker's messaging middleware ("R7AZA.dll"): linked into the platform, so it is never looked
/// for on disk; a test hook can make it absent. Objects are reference-counted through std::shared_ptr.

/// A connection's configuration: texts by section and entry.
class IConfigInterface {
public:
    void SetString(const QString& section, const QString& entry, const QString& value);
    QString GetString(const QString& section, const QString& entry, const QString& fallback = QString()) const;

private:
    std::map<std::pair<QString, QString>, QString> m_values;
};

/// One tagged item of a bus message.
class ITagItem {
public:
    explicit ITagItem(QByteArray bytes = QByteArray()) : m_bytes(std::move(bytes)) {}
    /// The item's text (its bytes as GBK) and its integer value (0 when the text is no number); index 0 only.
    QString GetString(int index) const;
    int GetInt(int index) const;
    /// The item's raw bytes; `length` is set to their count.
    const char* GetRawData(int& length, int index) const;

private:
    QByteArray m_bytes;
};

/// A bus message: items by tag number. Its bytes are, per item, a 32-bit big-endian tag, a 32-bit big-endian
/// length and that many bytes.
class IESBMessage {
public:
    /// The item of `tag`; an empty item when the message has none.
    const ITagItem& GetItem(int tag) const;
    /// Loads a received message in place of the current items; 0 on success, -1 (items cleared) for bytes that
    /// do not hold whole items.
    int SetBuffer(const char* buffer, int length);

private:
    std::map<int, ITagItem> m_items;
    ITagItem m_empty;
};

/// What the SDK hands a subscriber with a received message besides its body: the filter packet the message
/// was published with and its topic.
struct RecvData {
    const char* filterData = nullptr;
    int filterDataLength = 0;
    QByteArray topicName;
};

/// A reader of a J4 packet over its own copy of the bytes, on the packet's first dataset.
class IJ4UnPacker {
public:
    explicit IJ4UnPacker(QByteArray packet);

    int GetColCount() const;
    QString GetColName(int column) const;
    char GetColType(int column) const;
    int GetColScale(int column) const;
    int GetColWidth(int column) const;
    /// The current row's value; an unknown column or a position past the rows gives an empty text or 0.
    QString GetStrByIndex(int column) const;
    QString GetStr(const QString& name) const;
    double GetDoubleByIndex(int column) const;
    int GetIntByIndex(int column) const;
    /// The current row's raw value of the named column; nullptr (length 0) when there is none.
    const char* GetRaw(const QString& name, int& length) const;
    void Next();
    /// 1 when past the last row.
    int IsEOF() const;
    int GetRowCount() const;
    void First();

private:
    QByteArray cell(int column) const;
    int columnOf(const QString& name) const;

    QByteArray m_packet;
    J4Dataset m_dataset;
    int m_row = 0;
};

/// Test hook: whether the library is present and, when `missingExport` is not empty, an export it lacks.
enum class Library { Present, Missing };
void setLibrary(Library state, const QString& missingExport = QString());

/// True when the library can be used (it is linked in unless the test hook removed it).
bool loadLibrary();

/// An export's address, to be cast to its own type; nullptr when the library or the export is absent.
using Proc = void (*)();
Proc GetProcAddress(const QString& name);

/// The types of the three factory exports, "NewConfig", "NewESBMessage" and "NewUnPacker". The unpacker factory
/// gives nullptr for bytes that hold no J4 packet.
using NewConfigProc = std::shared_ptr<IConfigInterface> (*)();
using NewESBMessageProc = std::shared_ptr<IESBMessage> (*)(int kind);
using NewUnPackerProc = std::shared_ptr<IJ4UnPacker> (*)(const char* buffer, int length);

} // namespace mavu::r7
