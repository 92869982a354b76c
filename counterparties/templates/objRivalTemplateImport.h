#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "import/BlockImportFrame.h"

/// One row of a template file: its layer, entrust directions, allowed groups and remark, as texts.
struct myRTInfo : TImportRecord {
    QString LayerType;
    QString LayerId;
    QString LayerName;
    QString Entrusts;
    QString Groups;
    QString Remark;
};

/// The rival group template import (interface type "9", empty subtype): rows of "JYDSMB_YYYYMMDD" (.xls by
/// position, .dbf by field name) or of a table create or update the templates of the importing operator's
/// organisation and department.
class TRivalTemplateImport : public TBlockImportFrame {
public:
    explicit TRivalTemplateImport(QObject* owner);

    /// Mode 0 shows the configuration dialog with the resolved path without waiting (false); other modes as the
    /// parsers' dialogs do.
    bool ShowConfig(int mode) override;

    /// True when the row may be written, having logged why not.
    bool CheckRow(myRTInfo& row);
    /// The insert or update of a checked row; "" when there is nothing to write.
    QString BuildRowSQL(const myRTInfo& row) const;

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString ReadStartText() const override;
    QString ReadEndText() const override;
    QString AbortText(const QString& message) const override;
    /// The layer, template and entrust-direction lists, read once before the first write.
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    /// Other clients reload the templates after every run.
    void ReleaseRun() override;

private:
    bool checkLayerId(const myRTInfo& row);
    bool findLayerByName(myRTInfo& row);
    bool checkEntrusts(const myRTInfo& row);
    bool checkGroups(const myRTInfo& row);
    /// The count of rows `countSQL` + the quoted name finds, to tell a unique name from none or several.
    int countNamed(const QString& countSQL, const QString& name);

    QString FOrgId;
    QString FDeptId;
    QHash<QString, QSet<QString>> m_layerIds;             ///< layer type -> its ids ('3' the rival groups)
    QHash<QString, QHash<QString, QString>> m_layerNames; ///< layer type -> name -> id
    QHash<QString, QString> m_templates;                  ///< "org|dept|type|id" -> l_serial_id
    QSet<QString> m_entrusts;
};
