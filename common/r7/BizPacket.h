#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/r7/J4Packet.h"

/// Business packets: the middleware's binary message body of named datasets of typed fields and rows, in the J4
/// layout, written and read here without the SDK. Field types: 'S' text, 'I' integer, 'F' float, 'R' raw bytes
/// (a QByteArray value), 'C' one character (read only). Texts travel as GBK.

class TBizField {
public:
    virtual ~TBizField() = default;
    virtual QString GetName() const = 0;
    virtual int GetIndex() const = 0;
    virtual char GetFieldType() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetScale() const = 0;
    virtual QVariant GetValue() const = 0;
    virtual void SetValue(const QVariant& value) = 0;
};

/// The rows of a dataset: its fields, its current row and the moves between rows.
class TBizRows {
public:
    virtual ~TBizRows() = default;
    virtual int GetFieldCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetReturnCode() const = 0;
    virtual TBizField* FieldByName(const QString& name) = 0;
    virtual TBizField* FieldByName(int index) = 0;
    virtual bool Bof() const = 0;
    virtual bool Eof() const = 0;
    virtual int GetRecNo() const = 0;
    virtual bool FindField(const QString& name) const = 0;
    virtual void MoveBy(int count) = 0;
    virtual void MoveTo(int row) = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
};

/// A dataset of a packet. FieldByName of an unknown key gives the dataset's null field (empty name, index -1).
class TBizDataset : public TBizRows {
public:
    virtual QString GetName() const = 0;
    virtual int GetIndex() const = 0;
};

class TBizPacker {
public:
    virtual ~TBizPacker() = default;
    virtual const char* GetPackBuf() const = 0;
    virtual int GetPackLen() const = 0;
    /// A field of the current dataset by exact name or position; nullptr when unknown.
    virtual TBizField* FieldByName(const QString& name) = 0;
    virtual TBizField* FieldByName(int index) = 0;
    virtual void BeginPack() = 0;
    virtual void NewDataset(const QString& name, int returnCode) = 0;
    virtual void SetReturnCode(int value) = 0;
    /// Type 'F', 'I', 'R' or 'S'; raises "Not support field type "X"." for any other.
    virtual void AddField(const QString& name, char type, int width, int scale) = 0;
    virtual void AddIntField(const QString& name) = 0;
    virtual void AddFloatField(const QString& name, int scale) = 0;
    virtual void AddStrField(const QString& name, int width) = 0;
    virtual void AddRawField(const QString& name, int width) = 0;
    virtual void EndPack() = 0;
    /// Writes the pending row and starts the next; closing a dataset writes the row then pending.
    virtual void AddRow() = 0;
};

/// A reader of packets; the row operations act on the current dataset and, without one, answer empty (return
/// code -1, no field, before the first and after the last row).
class TBizUnpacker : public TBizRows {
public:
    virtual int GetFormatMark() const = 0;
    virtual int GetDatasetCount() const = 0;
    virtual TBizDataset* GetDataset(const QString& name) = 0;
    virtual TBizDataset* GetDataset(int index) = 0;
    virtual QString GetDatasetName() const = 0;
    /// Reads a packet (a malformed one never raises) and selects its first dataset on its first row.
    virtual void Open(const char* buffer, int size) = 0;
    virtual void SetCurrentDataset(const QString& name) = 0;
    virtual void SetCurrentDataset(int index) = 0;
};

class TBiz2FieldImpl : public TBizField {
public:
    TBiz2FieldImpl() = default;
    TBiz2FieldImpl(const QString& name, int index, char type, int width, int scale);
    QString GetName() const override { return m_name; }
    int GetIndex() const override { return m_index; }
    char GetFieldType() const override { return m_type; }
    int GetWidth() const override { return m_width; }
    int GetScale() const override { return m_scale; }
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant& value) override { m_value = value; }

private:
    QString m_name;
    int m_index = -1;
    char m_type = 'S';
    int m_width = 1;
    quint8 m_scale = 0;
    QVariant m_value = QString();
};

/// A dataset of a read packet; its cells stay in the unpacker's copy of the packet, and only the current row's
/// cells are converted into field values.
class TBiz2DatasetImpl : public TBizDataset {
public:
    /// `packet` is the unpacker's copy, which outlives the dataset.
    TBiz2DatasetImpl(const QByteArray& packet, const mavu::r7::J4Dataset& layout, int index);
    QString GetName() const override { return m_name; }
    int GetIndex() const override { return m_index; }
    int GetFieldCount() const override { return int(m_fields.size()); }
    int GetRowCount() const override { return m_layout.rowCount; }
    int GetReturnCode() const override { return m_layout.returnCode; }
    TBizField* FieldByName(const QString& name) override;
    TBizField* FieldByName(int index) override;
    bool Bof() const override { return m_bof; }
    bool Eof() const override { return m_eof; }
    int GetRecNo() const override { return m_recNo; }
    bool FindField(const QString& name) const override { return m_names.contains(name); }
    void MoveBy(int count) override;
    void MoveTo(int row) override;
    void First() override;
    void Last() override;
    void Next() override;
    void Prior() override;

private:
    void loadRow(int row);

    const QByteArray& m_packet;
    mavu::r7::J4Dataset m_layout;
    QString m_name;
    int m_index;
    QList<TBiz2FieldImpl> m_fields;
    QMap<QString, int> m_names;
    TBiz2FieldImpl m_nullField;
    bool m_bof = true;
    bool m_eof = true;
    int m_recNo = 0;
};

class TBiz2Packer : public TBizPacker {
public:
    TBiz2Packer();
    const char* GetPackBuf() const override { return m_buffer.constData(); }
    int GetPackLen() const override { return int(m_length); }
    TBizField* FieldByName(const QString& name) override;
    TBizField* FieldByName(int index) override;
    void BeginPack() override;
    void NewDataset(const QString& name, int returnCode) override;
    void SetReturnCode(int value) override { m_returnCode = value; }
    void AddField(const QString& name, char type, int width, int scale) override;
    void AddIntField(const QString& name) override;
    void AddFloatField(const QString& name, int scale) override;
    void AddStrField(const QString& name, int width) override;
    void AddRawField(const QString& name, int width) override;
    void EndPack() override;
    void AddRow() override;

private:
    void reserve(qsizetype extra);
    void append(const QByteArray& bytes);
    void appendText(const QByteArray& text);
    void startDataset(const QString& name, int returnCode);
    void closeDataset();

    QByteArray m_buffer; ///< its size is the capacity; m_length bytes are written
    qsizetype m_length = 0;
    qsizetype m_header = 0; ///< offset of the current dataset's header
    int m_datasetCount = 0;
    bool m_open = false;
    int m_fieldCount = 0;
    int m_rowCount = 0;
    qint32 m_dataLength = 0;
    int m_returnCode = 0;
    QList<TBiz2FieldImpl> m_fields;
};

class TBiz2Unpacker : public TBizUnpacker {
public:
    TBiz2Unpacker() = default;
    TBiz2Unpacker(const TBiz2Unpacker&) = delete;
    TBiz2Unpacker& operator=(const TBiz2Unpacker&) = delete;
    int GetFormatMark() const override { return mavu::r7::kJ4Mark; }
    int GetDatasetCount() const override { return int(m_datasets.size()); }
    TBizDataset* GetDataset(const QString& name) override;
    TBizDataset* GetDataset(int index) override;
    QString GetDatasetName() const override;
    int GetFieldCount() const override;
    int GetRowCount() const override;
    int GetReturnCode() const override;
    TBizField* FieldByName(const QString& name) override;
    TBizField* FieldByName(int index) override;
    bool Bof() const override;
    bool Eof() const override;
    int GetRecNo() const override;
    bool FindField(const QString& name) const override;
    void Open(const char* buffer, int size) override;
    void SetCurrentDataset(const QString& name) override;
    void SetCurrentDataset(int index) override;
    void MoveBy(int count) override;
    void MoveTo(int row) override;
    void First() override;
    void Last() override;
    void Next() override;
    void Prior() override;

private:
    void select(TBizDataset* dataset);

    QByteArray m_packet;
    QList<std::shared_ptr<TBiz2DatasetImpl>> m_datasets;
    TBizDataset* m_current = nullptr;
};
