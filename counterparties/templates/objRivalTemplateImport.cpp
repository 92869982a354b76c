/*
 * Imports rival group templates from Excel, DBF or a table and turns each accepted row into an
 * insert or an update. PrepareRun fixes the organisation and department, the two readers produce
 * myRTInfo rows, and AfterReading loads the lists that the checks and the SQL builder look things
 * up in. CheckRecord has to pass before RecordSQL is asked for: a row that names its layer without
 * an id gets the id during the check, and BuildRowSQL needs it to find an existing template.
 * ReleaseRun then announces the change of the table.
 */
#include "counterparties/templates/objRivalTemplateImport.h"

#include "common/syspublic/QMADOQuery.h"
#include "counterparties/templates/RivalTemplateConfigFrm.h"
#include "counterparties/templates/RivalTemplateProgressFrm.h"
#include "counterparties/templates/RivalTemplateRules.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QString kTitle = QStringLiteral("交易对手模板导入");

/// The field names of DBF files and tables, in the positions of an Excel row.
const char* const kFieldNames[] = {"CCLX", "CCBM", "CCMC", "WTFX", "XYFL", "BZ"};

// Three sources under one layout, told apart by layerNo: funds, account groups and rival groups.
// The ids under '3' are not layer ids: checkGroups uses them for the allowed groups, while layers
// of type 3 are looked up in dictionary 40001.
const QString kLayerListSQL = QStringLiteral(
    " select '1' layerNo,to_char(l_fund_id) ID,vc_fund_name name from tfundinfo t where t.c_fund_status='2'  union  "
    "select '2' layerNo,to_char(l_group_id) ID,vc_group_name name from taccountgroup where c_group_type='b'  union  "
    "select '3' layerNo,to_char(l_group_id) ID,vc_group_name name from ttraderivalgroup ");
const QString kTemplateListSQL =
    QStringLiteral("SELECT t.l_org_id,t.l_dept_id,t.l_serial_id,t.c_layer_type,t.vc_layer_id,t.vc_group_ids FROM "
                   "TRIVALGROUPTEMPLATE t ");

// Takes the values in the order of kFieldNames; a missing position gives an empty text. Trimming
// means that a cell of blanks counts as empty in CheckRow, and that " 1 " is accepted as layer
// type "1".
std::unique_ptr<myRTInfo> rowOf(const QStringList& values) {
    auto row = std::make_unique<myRTInfo>();
    row->LayerType = values.value(0).trimmed();
    row->LayerId = values.value(1).trimmed();
    row->LayerName = values.value(2).trimmed();
    row->Entrusts = values.value(3).trimmed();
    row->Groups = values.value(4).trimmed();
    row->Remark = values.value(5).trimmed();
    return row;
}

// The bars keep neighbouring parts apart: organisation 1 with department 23 gives "1|23|...",
// organisation 12 with department 3 gives "12|3|...". Without them both would start with "123".
// AfterReading and BuildRowSQL must both build their keys here, or existing templates would not be
// found.
QString templateKey(const QString& org, const QString& dept, const QString& type, const QString& id) {
    return org + u'|' + dept + u'|' + type + u'|' + id;
}

// The field must be part of the query's select list, since the result of FieldByName is used
// directly.
QString text(TQMADOQuery& query, const char* field) {
    return query.FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

MAVU_REGISTER_IMPORT(TRivalTemplateImport)

TRivalTemplateImport::TRivalTemplateImport(QObject* owner)
    : TBlockImportFrame(
          owner, QString(), kTitle, 4,
          [](std::uint8_t mode) { return std::make_unique<TRivalTemplateConfigForm>(nullptr, mode); },
          std::make_unique<TRivalTemplateProgressForm>()) {}

bool TRivalTemplateImport::ShowConfig(int mode) {
    if (mode != 0) {
        return TBlockImportFrame::ShowConfig(mode);
    }
    QString path;
    GetFilePath(path);
    ConfigForm().show();
    return false;
}

void TRivalTemplateImport::PrepareRun() {
    const QString operatorNo = QmImportPublic::GetLoginOperNo();
    // Set before the department is looked up, because the second form of the select below contains
    // it.
    FOrgId = QString::number(OperatorA(operatorNo.toInt()).l_org_id);
    // With parameter 61068 on, the operator's own department is taken; otherwise the lowest
    // department id with status '1' in the organisation, so 12 out of 12, 15 and 20. The ordering
    // sits in an inner select because Oracle assigns rownum before it sorts within the same
    // select.
    const QString sql = QmImportPublic::GetSysParameter(61068, false).toBool()
                            ? QStringLiteral("select l_dept_id from toperator where l_operator_no = ") +
                                  ColumnLiteral(false, operatorNo)
                            : QStringLiteral("select l_dept_id from (select l_dept_id from tdepartmentinfo where "
                                             "c_status = '1' and l_org_id = ") +
                                  FOrgId + QStringLiteral(" order by l_dept_id) where rownum = 1");
    FDeptId = FetchSQL(Query(1), sql).toString();
}

std::unique_ptr<TImportRecord> TRivalTemplateImport::ReadFileRecord(TDataFileParser& file, int) {
    QStringList values;
    if (file.FileType() == TDataFileParser::ftExcel) {
        // Each position is caught on its own, so a short row still yields six values. With four
        // cells, positions 4 and 5 become empty: Groups is then empty and CheckRow refuses the
        // row. A row that lacks only the remark at position 5 can pass.
        for (int position = 0; position < 6; ++position) {
            // A row ends at its last cell: the optional columns after it are empty.
            try {
                values.append(file.GetField(position).GetValue());
            } catch (const MavuError&) {
                values.append(QString());
            }
        }
    } else if (file.FileType() == TDataFileParser::ftDbf) {
        for (const char* name : kFieldNames) {
            values.append(file.FieldByName(QString::fromLatin1(name)).GetValue());
        }
    } else {
        // An unsupported type concerns the file as a whole, so this aborts the import instead of
        // skipping a row.
        throw TImportAbort(QStringLiteral("此文件类型本导入不支持,导入终止!"));
    }
    return rowOf(values);
}

std::unique_ptr<TImportRecord> TRivalTemplateImport::ReadTableRecord(TQMADOQuery& table, int) {
    QStringList values;
    for (const char* name : kFieldNames) {
        const TField* field = table.FieldByName(QString::fromLatin1(name));
        // Checked here so that the error names the missing column.
        if (field == nullptr) {
            throw MavuError(QStringLiteral("找不到字段") + QString::fromLatin1(name));
        }
        values.append(field->AsString());
    }
    return rowOf(values);
}

// The name joins the key only when the id is missing: "1|1001" for a row with an id, "2||ABC" for
// one with a name. Otherwise all rows of type 2 given by name would share the key "2|".
QString TRivalTemplateImport::RecordKey(const TImportRecord& record) const {
    const auto& row = static_cast<const myRTInfo&>(record);
    return row.LayerType + u'|' + row.LayerId + (row.LayerId.isEmpty() ? u'|' + row.LayerName : QString());
}

QString TRivalTemplateImport::ReadStartText() const {
    return QStringLiteral("开始处理数据……");
}

QString TRivalTemplateImport::ReadEndText() const {
    return QStringLiteral("导入数据预处理结束，开始导入...");
}

QString TRivalTemplateImport::AbortText(const QString& message) const {
    return QStringLiteral("导入终止,出现异常:") + message;
}

void TRivalTemplateImport::AfterReading() {
    // The frame keeps one import object for several runs, so entries of an earlier run have to go
    // before the lists are read again.
    m_layerIds.clear();
    m_layerNames.clear();
    m_templates.clear();
    m_entrusts.clear();
    TQMADOQuery& layers = Query(1);
    layers.OpenSQL(kLayerListSQL);
    for (layers.First(); !layers.GetEof(); layers.Next()) {
        const QString type = text(layers, "layerNo");
        m_layerIds[type].insert(text(layers, "ID"));
        // For a repeated name the last id wins. That id does not reach a row, because
        // findLayerByName refuses names that are not unique.
        m_layerNames[type].insert(text(layers, "name"), text(layers, "ID"));
    }
    // Query(1) is used again by countNamed and findLayerByName while the rows are checked.
    layers.Close();
    TQMADOQuery& templates = Query(2);
    templates.OpenSQL(kTemplateListSQL);
    for (templates.First(); !templates.GetEof(); templates.Next()) {
        // Templates of all organisations are loaded; the owner parts of the key make sure that
        // BuildRowSQL finds only those of the importing one.
        m_templates.insert(templateKey(text(templates, "l_org_id"), text(templates, "l_dept_id"),
                                       text(templates, "c_layer_type"), text(templates, "vc_layer_id")),
                           text(templates, "l_serial_id"));
    }
    templates.Close();
    TQMADOQuery& entrusts = Query(3);
    entrusts.OpenSQL(ImportEntrustSQL());
    for (entrusts.First(); !entrusts.GetEof(); entrusts.Next()) {
        m_entrusts.insert(text(entrusts, "c_entrust_direction"));
    }
    entrusts.Close();
}

TBlockImportParser::TRowCheck TRivalTemplateImport::CheckRecord(TImportRecord& record) {
    return CheckRow(static_cast<myRTInfo&>(record)) ? TRowCheck::Passed : TRowCheck::Failed;
}

QString TRivalTemplateImport::RecordSQL(TImportRecord& record) {
    return BuildRowSQL(static_cast<const myRTInfo&>(record));
}

void TRivalTemplateImport::ReleaseRun() {
    QmImportPublic::SysSendMsg(QStringLiteral("trivalgrouptemplate"), false, 0);
}

// Stops at the first problem, so a row logs one reason at most. The order matters: the layer type
// is verified before the layer lookups, which choose their source by it, and the directions and
// groups are known to be non-empty before they are split.
bool TRivalTemplateImport::CheckRow(myRTInfo& row) {
    TImportRunLog& log = RunLog();
    const QString head = QStringLiteral("第 ") + QString::number(row.RowNo) + QStringLiteral(" 行数据有误：");
    if (row.LayerType.isEmpty() || row.Entrusts.isEmpty() || row.Groups.isEmpty()) {
        log.AddInfo(head + QStringLiteral("不能为空的字段[层次类型,委托方向,允许的分组序号]有空值,此行不处理!"));
        return false;
    }
    if (row.LayerId.isEmpty() && row.LayerName.isEmpty()) {
        log.AddInfo(head + QStringLiteral("字段[层次编号，层次名称]全为空，此行不处理!"));
        return false;
    }
    // One of the three types exactly: a text such as "1,2" would pass a search in ",1,2,3," and be stored.
    if (row.LayerType != u"1" && row.LayerType != u"2" && row.LayerType != u"3") {
        log.AddRowError(row.RowNo, QStringLiteral("层次类型"), row.LayerType,
                        QStringLiteral("不在取值范围内[1,2,3],此行不处理"));
        return false;
    }
    // An id takes precedence: when a row has both, the name is not compared with it. When only the
    // name is given, findLayerByName writes the id it finds into the row.
    if (!(row.LayerId.isEmpty() ? findLayerByName(row) : checkLayerId(row))) {
        return false;
    }
    if (!checkEntrusts(row) || !checkGroups(row)) {
        return false;
    }
    // Counts UTF-16 units, not bytes: 100 common Chinese characters pass, 101 do not.
    if (row.Remark.size() > 100) {
        log.AddRowError(row.RowNo, QStringLiteral("备注"), row.Remark, QStringLiteral("超出长度限制[100]"));
        return false;
    }
    return true;
}

// An empty message means the id was accepted. Types 1 and 2 are looked up in the lists of
// AfterReading, type 3 in dictionary 40001, where "-1" is let through without an entry.
bool TRivalTemplateImport::checkLayerId(const myRTInfo& row) {
    QString message;
    if (row.LayerType == u"1" && !m_layerIds.value(QStringLiteral("1")).contains(row.LayerId)) {
        message = QStringLiteral("基金序号不存在");
    } else if (row.LayerType == u"2" && !m_layerIds.value(QStringLiteral("2")).contains(row.LayerId)) {
        message = QStringLiteral("交易对手账户分组不存在");
    } else if (row.LayerType == u"3" && row.LayerId != u"-1" &&
               DictionaryA(40001, row.LayerId).c_lemma_item.isEmpty()) {
        message = QStringLiteral("基金类型不存在");
    }
    if (message.isEmpty()) {
        return true;
    }
    RunLog().AddRowError(row.RowNo, QStringLiteral("层次类型,层次编号"), row.LayerType + u',' + row.LayerId, message);
    return false;
}

// countSQL has to end right after the equals sign, as the quoted name is appended to it.
int TRivalTemplateImport::countNamed(const QString& countSQL, const QString& name) {
    return FetchSQL(Query(1), countSQL + QuotedStr(name)).toInt();
}

bool TRivalTemplateImport::findLayerByName(myRTInfo& row) {
    struct NameLookup {
        const char* countSQL;
        const char* several;
        const char* none;
    };
    static const QHash<QString, NameLookup> lookups = {
        {QStringLiteral("1"),
         {"select count(*) from tfundinfo where c_fund_status='2' and vc_fund_name = ", "基金名称不唯一",
          "基金名称不存在"}},
        {QStringLiteral("2"),
         {"select count(*) from taccountgroup where c_group_type='b' and vc_group_name = ",
          "交易对手账户分组名称不唯一", "交易对手账户分组名称不存在"}},
        {QStringLiteral("3"),
         {"select count(*) from tdictionary where  l_dictionary_no = 40001 and c_lemma_item <> '!' and "
          "vc_item_name = ",
          "账户类型名称不唯一", "账户类型名称不存在"}},
    };
    // Relies on CheckRow having let through only the types "1", "2" and "3", the keys of this
    // table.
    const NameLookup& lookup = lookups[row.LayerType];
    const int count = countNamed(QString::fromUtf8(lookup.countSQL), row.LayerName);
    // Only a single match identifies a layer. Two funds of the same name give "基金名称不唯一", none
    // gives "基金名称不存在".
    if (count != 1) {
        RunLog().AddRowError(row.RowNo, QStringLiteral("层次类型,层次名称"), row.LayerType + u',' + row.LayerName,
                             QString::fromUtf8(count > 1 ? lookup.several : lookup.none));
        return false;
    }
    // Type 3 needs its own select, because m_layerNames holds the names of rival groups under "3"
    // and not those of the dictionary.
    row.LayerId = row.LayerType == u"3"
                      ? FetchSQL(Query(1), QStringLiteral("select c_lemma_item from tdictionary where  "
                                                          "l_dictionary_no = 40001 and vc_item_name = ") +
                                               QuotedStr(row.LayerName))
                            .toString()
                      : m_layerNames.value(row.LayerType).value(row.LayerName);
    return true;
}

bool TRivalTemplateImport::checkEntrusts(const myRTInfo& row) {
    // The parts are compared exactly as split: in "a, b" the second part is " b" with its blank.
    // An empty part, as in "a,,b", is looked up as well. The first unknown direction ends the
    // check.
    for (const QString& direction : row.Entrusts.split(u',')) {
        if (!m_entrusts.contains(direction)) {
            RunLog().AddRowError(row.RowNo, QStringLiteral("层次编号,委托方向"), row.LayerId + u',' + row.Entrusts,
                                 QStringLiteral("委托方向\"") + direction +
                                     QStringLiteral("\"在委托方向表中找不到对应项"));
            return false;
        }
    }
    return true;
}

bool TRivalTemplateImport::checkGroups(const myRTInfo& row) {
    // "-1" is valid only on its own and needs no lookup. In a list such as "5,-1" the loop below
    // refuses it, even if group 5 exists.
    if (row.Groups == u"-1") {
        return true;
    }
    const QString caption = QStringLiteral("交易对手分组");
    // The limit applies to the whole list with its commas, not to a single id.
    if (row.Groups.size() > 1000) {
        RunLog().AddRowError(row.RowNo, caption, row.Groups, QStringLiteral("超出长度限制[1000]"));
        return false;
    }
    // Indexing creates an empty set if no rival group was loaded; every id is then reported as not
    // existing.
    const QSet<QString>& groups = m_layerIds[QStringLiteral("3")];
    for (const QString& id : row.Groups.split(u',')) {
        if (id == u"-1" || !groups.contains(id)) {
            RunLog().AddRowError(row.RowNo, caption, id,
                                 id == u"-1" ? QStringLiteral("不能与其他分组一起设置") : QStringLiteral("不存在"));
            return false;
        }
    }
    return true;
}

// An existing template is recognised by owner, layer type and layer id together. The statements
// end in a semicolon, which Oracle accepts only inside a PL/SQL block, so they are meant to run as
// part of one.
QString TRivalTemplateImport::BuildRowSQL(const myRTInfo& row) const {
    const QString serial = m_templates.value(templateKey(FOrgId, FDeptId, row.LayerType, row.LayerId));
    if (serial.isEmpty()) {
        // The values must follow the order of the column list, with the sequence number first.
        // Both settlement methods and the control rights get fixed values here; the update below
        // leaves those three columns as they are.
        return QStringLiteral(" INSERT INTO TRIVALGROUPTEMPLATE (") +
               QStringLiteral(" l_serial_id,c_layer_type,vc_layer_id,vc_group_ids,vc_remark,") +
               QStringLiteral(" VC_ENTRUSTS,C_BUY_SETTLEMENT,C_SALE_SETTLEMENT,vc_control_rights,") +
               QStringLiteral(" l_org_id,l_dept_id) ") + QStringLiteral(" select SEQGENERAL.NextVal, ") +
               QStringList{QuotedStr(row.LayerType),     QuotedStr(row.LayerId),  QuotedStr(row.Groups),
                           QuotedStr(row.Remark),        QuotedStr(row.Entrusts), QStringLiteral("'2'"),
                           QStringLiteral("'1'"),        QStringLiteral("'3'"),   ColumnLiteral(false, FOrgId),
                           ColumnLiteral(false, FDeptId)}
                   .join(u',') +
               QStringLiteral(" from dual;");
    }
    if (row.Groups.isEmpty() && row.Remark.isEmpty()) {
        return {};
    }
    // Assigning the column to itself changes nothing but gives the SET list a first entry, so each
    // following part can start with a comma whichever of them are present.
    QString sql = QStringLiteral("UPDATE TRIVALGROUPTEMPLATE SET c_layer_type = c_layer_type");
    if (!row.Groups.isEmpty()) {
        sql += QStringLiteral(" ,vc_group_ids = ") + QuotedStr(row.Groups);
    }
    if (!row.Entrusts.isEmpty()) {
        sql += QStringLiteral(" ,vc_entrusts = ") + QuotedStr(row.Entrusts);
    }
    // An empty remark in the file keeps the stored one, so an import cannot clear it.
    if (!row.Remark.isEmpty()) {
        sql += QStringLiteral(" ,vc_remark = ") + QuotedStr(row.Remark);
    }
    return sql + QStringLiteral(" where l_serial_id = ") + ColumnLiteral(false, serial) +
           QStringLiteral(" and l_org_id = ") + ColumnLiteral(false, FOrgId) + QStringLiteral(" and l_dept_id = ") +
           ColumnLiteral(false, FDeptId) + u';';
}
