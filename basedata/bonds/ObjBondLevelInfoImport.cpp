// The rating import: internal and external ratings of bonds from a ZQPJ file or tIFbondcredit into tbondproperty,
// with the mail of the funds holding a bond whose external rating was lowered.
#include "basedata/bonds/ObjBondLevelInfoImport.h"

#include <QCheckBox>
#include <QDate>

#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Serves both as the title of the message and as the start of the log line for each address.
const QString kMailTitle = QStringLiteral("债券评级下调持仓提醒");
const QStringList kColumns{QStringLiteral("ZQDM"), QStringLiteral("JYSC"),   QStringLiteral("PJJG"),
                           QStringLiteral("ZQDJ"), QStringLiteral("WBPJRQ"), QStringLiteral("QTPJY"),
                           QStringLiteral("QTPJE")};

// The indexes follow kColumns, and the Excel sheet has to use the same column order because its
// cells arrive here without rearranging.
TBondLevelInfo rating(const QStringList& values, int row) {
    TBondLevelInfo value;
    value.ZQDM = values[0];
    value.JYSC = values[1];
    value.PJJG = values[2];
    value.ZQDJ = values[3];
    value.WBPJRQ = values[4];
    value.QTPJY = values[5];
    value.QTPJE = values[6];
    value.Row = row;
    return value;
}

QStringList ratingNotes() {
    QStringList notes = MemoFileNotes();
    // The note numbers are plain text that carries on from MemoFileNotes(), so adding or removing
    // a note there means renumbering these lines.
    notes += {QStringLiteral("      5.导入接口文件为Excel时，要求安装MicroSoft Excel。"),
              QStringLiteral("      6.对于必填字段，要求必需填写，否则导入当条数据失败；"),
              QStringLiteral("        对于可填字段，当导入新增记录时，如果不填，将按说明信息中默认值代替；"),
              QStringLiteral("        当导入更新时，如果不填，将不更新相关数据【外部评级字段除外】。 "),
              QStringLiteral("      7.一个债券只允许导入一个内部机构评级和一个外部机构评级。"),
              QStringLiteral("        多个内部机构评级或外部机构评级数据同时导入，将各取最后一条。"),
              QStringLiteral("      8.当债券评级字段值为空时，外部评级日期字段只能填空，否则导入当条数据失败；"),
              QStringLiteral("        当债券评级字段值不为空且为内部评级数据时，外部评级日期字段只能填空，"),
              QStringLiteral("        当为导入更新时，如果外部评级字段不填则将取默认值0"),
              QStringLiteral("      9.导入ORACLE数据库表支持ORACLE9i以上数据库版本。")};
    return notes;
}

} // namespace

MAVU_REGISTER_IMPORT(TBondLevelInfoImport)

TBondLevelInfoImpConfigForm::TBondLevelInfoImpConfigForm(QWidget* owner, std::uint8_t mode,
                                                         const QString& interfaceSubType, const QString& interfaceType)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, interfaceType) {
    // The memo's columns 1 to 7 stand in the order of kColumns and of the Excel cells; all three
    // have to change together.
    SetUpBondImportConfig(
        *this, QStringLiteral("债券评级信息导入"), QStringLiteral("债券评级信息导入配置"),
        TImportMemo{
            QStringLiteral("债券评级信息导入接口说明"),
            QStringLiteral("ZQPJ"),
            QStringLiteral("tIFbondcredit"),
            {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true, QStringLiteral("债券代码")),
             MemoColumn(2, QStringLiteral("交易市场"), QStringLiteral("JYSC"), true,
                        QStringLiteral("1-上海 2-深圳 5-银行间 6-场外 8-境外场外")),
             MemoColumn(3, QStringLiteral("评级机构"), QStringLiteral("PJJG"), false,
                        QStringLiteral("外部评级填数据字典60200的机构名称，内部评级不填")),
             MemoColumn(4, QStringLiteral("债券等级"), QStringLiteral("ZQDJ"), true,
                        QStringLiteral("外部评级参考数据字典110000，内部评级参考数据字典110001")),
             MemoColumn(5, QStringLiteral("外部评级日期"), QStringLiteral("WBPJRQ"), false,
                        QStringLiteral("格式：YYYYMMDD，内部评级不填")),
             MemoColumn(6, QStringLiteral("其它评级一"), QStringLiteral("QTPJY"), false,
                        QStringLiteral("参考数据字典60096")),
             MemoColumn(7, QStringLiteral("其它评级二"), QStringLiteral("QTPJE"), false,
                        QStringLiteral("参考数据字典60097"))},
            ratingNotes()});
}

TBondLevelInfoImport::TBondLevelInfoImport(QObject* owner)
    : TBondRowsImport(
          owner, QStringLiteral("6"), QStringLiteral("债券评级信息导入"), 4,
          [](std::uint8_t mode) {
              return std::make_unique<TBondLevelInfoImpConfigForm>(nullptr, mode, QStringLiteral("6"),
                                                                   QStringLiteral("9"));
          },
          std::make_unique<TBondLevelInfoImpProgressForm>(QStringLiteral("债券评级信息导入")),
          QStringLiteral("导入数据信息处理结束，开始导入...")) {}

void TBondLevelInfoImport::PrepareConfig(TQmImportDataConfigform& config) {
    // The file selection box is shown in just one case, a database source with UseADO off; every
    // other combination hides it.
    config.chkMenuSelectFile->setVisible(!UseADO && config.IsDatabaseSource);
}

void TBondLevelInfoImport::PrepareRun() {
    // Text left from an earlier run must not get into this run's mail. The switch and the
    // addresses are read once here and hold for the whole run.
    m_mailText.clear();
    m_mailOn = QmImportPublic::GetSysParameter(60764, false, &Query()).toBool();
    m_addresses = QmImportPublic::GetSysParameter(60770, QString(), &Query()).toString();
    // A missing address list is only reported. The ratings are still imported, and sendMail then
    // finds no address to send to.
    if (m_mailOn && m_addresses.isEmpty()) {
        ProgressForm().AddInfo(QStringLiteral("债券外部评级下调持仓提醒接收邮件地址未设置，请设置!"));
    }
}

std::unique_ptr<TImportRecord> TBondLevelInfoImport::ReadFileRecord(TDataFileParser& file, int row) {
    RequireExcelOrDbf(file);
    // Cells by position and columns by name give the same order, so both go straight into
    // rating(). Nothing is converted or defaulted at this stage.
    return Keep(rating(
        file.FileType() == TDataFileParser::ftExcel ? ExcelValues(file, 7, 4) : NamedValues(file, kColumns, 4), row));
}

std::unique_ptr<TImportRecord> TBondLevelInfoImport::ReadTableRecord(TQMADOQuery& table, int row) {
    return Keep(rating(NamedValues(table, kColumns, 4), row));
}

// The agency belongs to the key, so an internal rating, which has no agency, and an external
// rating of the same bond do not collide.
QString TBondLevelInfoImport::RowKey(const TBondLevelInfo& value) const {
    return RowKeyOf({value.ZQDM, value.JYSC, value.PJJG});
}

// CheckRow and RowSQL both read m_lookups, so this has to run before either. The bonds are loaded
// last and reuse Query(1), which the first Load must therefore have finished with.
void TBondLevelInfoImport::AfterReading() {
    m_lookups.Load(Query(1), Query(2), Query(3));
    StockInfo().invalidate();
    Dictionary().invalidate();
    m_lookups.Bonds.Load(Query(1));
}

TRowRefusal TBondLevelInfoImport::CheckRow(TBondLevelInfo& value) {
    return CheckBondLevel(value, m_lookups);
}

QString TBondLevelInfoImport::RowSQL(TBondLevelInfo& value) {
    if (m_mailOn) {
        // The grade order is needed only to compare ratings for the mail, so a run with the mail
        // off works without it. With the mail on, the first row to get here aborts the import,
        // even if it is an internal rating.
        if (m_lookups.GradeOrder.isEmpty()) {
            throw TImportAbort(QStringLiteral("数据字典60153未设置，不能比较评级的高低，请先设置!"));
        }
        // The lines are collected before this row's statement is returned, thus before its update
        // can run. Because they are appended, calling RowSQL twice for one row would repeat them
        // in the mail.
        if (value.IsExternal()) {
            m_mailText += DowngradeLines(value, m_lookups, Query());
        }
    }
    return BondLevelSQL(value);
}

void TBondLevelInfoImport::AfterWriting() {
    sendMail();
}

void TBondLevelInfoImport::ReleaseRun() {
    // A run that ended on an unexpected error still sends what it collected; a stopped one sends nothing.
    if (!Stopped) {
        // After a normal run this call does nothing, since AfterWriting has already sent and
        // cleared the text. The lookups are released only afterwards.
        sendMail();
    }
    m_mailText.clear();
    m_lookups = TBondLevelLookups();
    StockInfo().invalidate();
}

QString TBondLevelInfoImport::BlockErrorLabel() const {
    return QStringLiteral("错误：");
}

void TBondLevelInfoImport::sendMail() {
    // The text is cleared on this path too, so that every normal return leaves it empty and a
    // repeated call sends nothing twice.
    if (!m_mailOn || m_mailText.isEmpty()) {
        m_mailText.clear();
        return;
    }
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Each part goes to each address as its own message: two parts and three addresses make six
    // messages and six log lines.
    for (const QString& part : MailParts(m_mailText)) {
        const QString html = MailHtml(part, today);
        // CutFirstField uses up the list it is given, so every part starts with a fresh copy;
        // working on m_addresses itself would leave the second part without recipients.
        QString addresses = m_addresses;
        while (!addresses.isEmpty()) {
            QString address;
            QmImportPublic::CutFirstField(address, addresses, QStringLiteral(";"));
            // Empty fields are skipped: a list such as a;;b gives two messages, not three.
            if (address.isEmpty()) {
                continue;
            }
            bool sent = false;
            // A failure is confined to one address, so the remaining ones are still served and the
            // clean-up in ReleaseRun is reached. The flag stays false when the call throws, which
            // selects the failure text below.
            try {
                sent = SendMessageRecord(Query(), QStringLiteral("2"), QStringLiteral("3"), html, address, address,
                                         kMailTitle);
            } catch (const std::exception&) {
                // Logged as a failed mail below; the import's counts stay.
            }
            ProgressForm().AddInfo(kMailTitle + QStringLiteral("发送邮件[") + address +
                                   (sent ? QStringLiteral("]成功!") : QStringLiteral("]失败!")));
        }
    }
    m_mailText.clear();
}
