/*
 * Turns the rows of a bond valuation file into price statements through the phases of the base
 * class run. ReadRows keeps the rows of the configured markets in m_rows, where a later row
 * replaces an earlier one of the same inter code. CheckRow and BuildRowSQL then work by index on
 * that list, so it must stay unchanged between them. ValuationDate, set while reading, feeds
 * DecideDates, and the resulting SyncPreviousDay decides whether BuildRowSQL also corrects history
 * rows.
 */
#include "basedata/securities/valuation/objCSIBondImport.h"

#include "basedata/securities/valuation/CSIBondInfoConfig.h"
#include "basedata/securities/valuation/CSIBondInfoProg.h"
#include "basedata/securities/valuation/ValuationFields.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/base/QuotedStr.h"

namespace {

using K = TQmImportDataProgressFrm;

/// The entries of the field table.
enum { fMarket, fCode, fDate, fPrice };

// Inclusive upper bound of a price in CheckRow: 99999999.5 passes, 100000000 is refused.
constexpr double kPriceMax = 99999999.99999999;

} // namespace

MAVU_REGISTER_IMPORT(TCSIBondImport)

TCSIBondImport::TCSIBondImport(QObject* owner)
    : TValuationImport(
          owner, QStringLiteral("T"),
          {QStringLiteral("中证估值数据导入"), QStringLiteral("基金证券估值信息导入"), QStringLiteral(",出错SQL:")}) {
    // The base class is already built here, so the virtual NewConfigForm resolves to this class;
    // the base constructor could not make the call.
    SetForms(NewConfigForm(0), std::make_unique<TCSIBondInfoProgForm>());
}

std::unique_ptr<TQmImportDataConfigform> TCSIBondImport::NewConfigForm(int mode) const {
    return std::make_unique<TCSIBondInfoConfigForm>(nullptr, std::uint8_t(mode));
}

// The cast holds because NewConfigForm makes no other type of dialog.
TCSIBondInfoConfigForm& TCSIBondImport::config() const {
    return static_cast<TCSIBondInfoConfigForm&>(ConfigForm());
}

bool TCSIBondImport::OpenTableSource() {
    Abort(QStringLiteral("只支持文档导入,请设置正确的路径!"));
    return false;
}

QString TCSIBondImport::CountsLine() const {
    return QStringLiteral("导入数据信息处理结束，开始导入...");
}

bool TCSIBondImport::ReadRows() {
    const QString markets = config().MarketSetting.isEmpty() ? QStringLiteral("5") : config().MarketSetting;
    AddRedInfo(QStringLiteral("导入的交易市场包括:") + MarketNamesText(markets) + QStringLiteral(" ,其他市场不处理."));
    ProgressForm().AddInfo(QStringLiteral("正在处理导入数据..."));
    TDataFileParser& file = File();
    file.First();
    // Only an Excel file read by name needs its header mapped, because value() reads Excel cells
    // by ColumnIndex; a DBF field is found by its name directly.
    if (file.FileType() == TDataFileParser::ftExcel && config().ByName() &&
        !MapFieldNames(CSIBondFields(), QStringLiteral("] 在 文件中不存在!"))) {
        return false;
    }
    // A row that readRow turns down is skipped without ending the walk or counting as a failure.
    return ReadFileRows([this, &markets](int row) {
        TCSIBond bond;
        bond.Row = row;
        if (readRow(bond, markets)) {
            retain(bond);
        }
    });
}

QString TCSIBondImport::value(int field) {
    const TCSIBondFieldRec& rec = CSIBondFields()[field];
    TDataFileParser& file = File();
    return file.FileType() == TDataFileParser::ftExcel ? file.GetField(rec.ColumnIndex).GetValue()
                                                       : file.FieldByName(rec.FieldName).GetValue();
}

// The market is tested first, so a row of another market leaves ValuationDate alone. Each accepted
// row overwrites that date, and the last one read stands for the whole run. An unknown bond is
// still accepted, with an empty InterCode, so that CheckRow can report it by row number.
bool TCSIBondImport::readRow(TCSIBond& bond, const QString& markets) {
    bond.MarketText = value(fMarket);
    bond.MarketNo = MarketNoOfName(bond.MarketText);
    if (!InMarketList(bond.MarketNo, markets)) {
        return false;
    }
    bond.Code = value(fCode);
    ValuationDate = value(fDate);
    bond.Price = value(fPrice);
    bond.InterCode = CachedInterCode(bond.Code, bond.MarketNo);
    return true;
}

// One match at most can exist, since every append removes its predecessor, so the loop stops at
// the first. If rows 3 and 8 hold the same bond, row 3 goes and row 8 joins the end. Rows without
// an inter code are never compared, and each gets its own refusal later.
void TCSIBondImport::retain(const TCSIBond& bond) {
    for (qsizetype i = 0; !bond.InterCode.isEmpty() && i < m_rows.size(); ++i) {
        if (m_rows[i].InterCode == bond.InterCode) {
            ProgressForm().AddInfo(u'第' + QString::number(m_rows[i].Row) + QStringLiteral("行数据与第") +
                                   QString::number(bond.Row) + QStringLiteral(" 行数据相同，只保留第") +
                                   QString::number(bond.Row) + QStringLiteral("行数据。"));
            m_rows.removeAt(i);
            break;
        }
    }
    m_rows.append(bond);
}

void TCSIBondImport::DecideDates() {
    if (!m_rows.isEmpty() && config().UpdateSetting) {
        DecideSyncPreviousDay();
    }
}

bool TCSIBondImport::refuse(const TCSIBond& bond, const QString& text) {
    ProgressForm().AddInfo(QStringLiteral("第 ") + QString::number(bond.Row) + text);
    ProgressForm().AddCount(K::ckFailure, 1);
    return false;
}

bool TCSIBondImport::CheckRow(int i) {
    const TCSIBond& bond = m_rows[i];
    if (bond.MarketText.isEmpty() || bond.Code.isEmpty() || bond.Price.isEmpty()) {
        return refuse(bond, QStringLiteral(" 行数据有误：数据不完整，必须包含债券代码、交易市场、估值净价!"));
    }
    if (bond.InterCode.isEmpty()) {
        return refuse(bond, QStringLiteral(" 行数据有误：债券代码[") + bond.Code + QStringLiteral("]，交易市场[") +
                                bond.MarketText + QStringLiteral("]不存在，导入失败!"));
    }
    // Unreadable text becomes -1 and so fails the same range test as a negative price; a price of
    // 0 passes.
    const double price = QmImportPublic::IsValidFloat(bond.Price) ? bond.Price.toDouble() : -1;
    if (price < 0 || price > kPriceMax) {
        return refuse(bond, QStringLiteral(" 行数据有误：估价净价[") + bond.Price +
                                QStringLiteral("]，估值净价超出取值范围"));
    }
    return true;
}

QString TCSIBondImport::BuildRowSQL(int i) {
    const TCSIBond& bond = m_rows[i];
    const QString price = NumberLiteral(bond.Price.toDouble());
    const QString interCode = QuotedStr(bond.InterCode);
    const QString column = QStringLiteral("EN_ZZ_PRICE");
    QString sql = BondPriceSQL(column, bond.MarketNo, price, interCode, BusinessDate, config().OnlyYesPriceSetting);
    if (SyncPreviousDay) {
        // The rows share one ValuationDate, so the first row built records it and later rows find
        // the list filled. AfterRows refreshes the history assets from this list.
        if (HistoryDates().isEmpty()) {
            AddHistoryDate(ValuationDate);
        }
        if (bond.MarketNo == u"5") {
            sql += BondHistoryPriceSQL(column, price, interCode, ValuationDate);
        }
    }
    return sql;
}
