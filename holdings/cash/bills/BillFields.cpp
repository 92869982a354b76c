/*
 * Keeps the fixed table of payment order fields, looks up fields by name and builds the name of
 * the saved document. InitBillFieldNames has to fill a caller's list before BillFieldValue or
 * SetBillFieldValue can find an entry in it, whereas IsAutoBillField reads the constant table
 * directly. Names outside the table are covered by FurtherBillFieldNames and IsAutoFurtherField
 * and have no value.
 */
#include "holdings/cash/bills/BillFields.h"

#include <array>

#include <QRegularExpression>

#include "common/comm/qmComm.h"

namespace {

struct BillEntry {
    const char* name;
    bool automatic;
};

// The size comes from kBillFieldCount: an extra entry does not compile, but a missing one leaves a
// last entry with a null name, so change the constant together with the table.
constexpr std::array<BillEntry, kBillFieldCount> kEntries = {{
    {"iNum", true},
    {"sFundShortName", true},
    {"sBankName", false},
    {"sPayName", false},
    {"sPayID", false},
    {"sPayOpenCount", false},
    {"sUpCurCash", true},
    {"sLowerCurCash", false},
    {"sRevName", false},
    {"sRevID", false},
    {"sRevOpenCount", false},
    {"sPurpose", false},
    {"iYY1", true},
    {"iMM1", true},
    {"iDD1", true},
    {"sPayTime", false},
    {"iYY2", true},
    {"iMM2", true},
    {"iDD2", true},
    {"iYY3", true},
    {"iMM3", true},
    {"iDD3", true},
    {"iYY4", true},
    {"iMM4", true},
    {"iDD4", true},
    {"sFundName", true},
    {"sComment", false},
    {"sPayTerm", false},
    {"sCompanyName", false},
    {"sBackUp1", false},
    {"sBackUp2", false},
    {"sSettleType", true},
    {"sInvestType", true},
    {"sStockSettler", false},
    {"sTradeRivalNo", true},
    {"sAdditionPurpose", true},
    {"sCloseDate", false},
    {"sPayIntrabankAccount", false},
    {"sRevIntrabankAccount", false},
    {"sInOutTransfer", true},
}};

} // namespace

bool InitBillFieldNames(TBillFields& fields) {
    try {
        // Starting from an empty list drops earlier values and prevents duplicate names when the
        // same list is initialised again.
        fields.clear();
        for (const BillEntry& entry : kEntries) {
            fields.append({QString::fromLatin1(entry.name), QString(), false});
        }
        return true;
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("初始化失败：") + QString::fromUtf8(error.what()));
        return false;
    }
}

// The comparison is exact and case-sensitive, and the first match wins.
int BillFieldIndex(const TBillFields& fields, const QString& name) {
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).Name == name) {
            return i;
        }
    }
    return -1;
}

// A missing entry and an empty value look the same here; BillFieldIndex tells them apart.
QString BillFieldValue(const TBillFields& fields, const QString& name) {
    const int index = BillFieldIndex(fields, name);
    return index < 0 ? QString() : fields.at(index).Value;
}

// An unknown name is ignored, and the caller gets no sign of it.
void SetBillFieldValue(TBillFields& fields, const QString& name, const QString& value) {
    const int index = BillFieldIndex(fields, name);
    if (index >= 0) {
        fields[index].Value = value;
    }
}

bool IsAutoBillField(const QString& name) {
    for (const BillEntry& entry : kEntries) {
        if (name == QLatin1String(entry.name)) {
            return entry.automatic;
        }
    }
    return false;
}

const QStringList& FurtherBillFieldNames() {
    static const QStringList names = {"sBankDealNo", "iYYTitle",          "iMMTitle",      "iDDTitle",
                                      "sFundCode",   "sPayPayNo",         "sReceivePayNo", "sAdditionPurpose2",
                                      "sStockName",  "sAdditionPurpose3", "sAssetName",    "sPrinter"};
    return names;
}

bool IsAutoFurtherField(const QString& name) {
    return name == u"sBankDealNo" || name == u"sFundCode";
}

QString SafeFileComponent(const QString& text) {
    static const QRegularExpression reserved(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString safe = text;
    // Separators go first, then each pair of dots: "a/../b" becomes "a_.._b" and then "a___b". A
    // single dot stays, and empty text stays empty.
    safe.replace(reserved, QStringLiteral("_"));
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    return safe;
}

// Fund name "A", fund word "B", year "2024" and number "7" give "AB 投 2024年 第7号.docx".
QString BillFileName(const QString& fundName, const QString& fundWord, const QString& year, const QString& number) {
    return SafeFileComponent(fundName) + SafeFileComponent(fundWord) + QStringLiteral(" 投 ") +
           SafeFileComponent(year) + QStringLiteral("年 第") + SafeFileComponent(number) + QStringLiteral("号.docx");
}
