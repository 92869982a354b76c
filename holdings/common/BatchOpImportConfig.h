#pragma once

#include <QString>

#include "import/QmImportDataConfigfrm.h"

class QComboBox;

/// The configuration dialog of the batch stock and futures imports: the import framework's dialog with the
/// market-code combo "市场类型:", whose items are "1|市场简称" and, by system parameter 60520, "2|市场内部编号"
/// ("0"), "2|市场代码" ("1") or "2|市场ISO代码" ("2"). The choice is kept per operator as the item "MarketType" of
/// the configuration "StcokMg" / "mavuSysMgr.dll".
class TBatchOpImportConfigform : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBatchOpImportConfigform(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType, const QString& caption,
                             const QString& title);

    QComboBox* cbbMarket;

    /// The market-code type chosen: "1" market short names (or numbers), "2" the codes 60520 names.
    QString MarketType() const;
    /// Adds the documentation lines, with each "%s" replaced by `investTypes`, then the notes both files share,
    /// naming the file's first word `fileWord`.
    void AddMemoLines(const char* const* lines, int count, const QString& investTypes, const QString& fileWord);

public slots:
    void btnOKClick();
};

/// The personal market-code type of the batch imports; "1" when none is kept.
QString SavedBatchMarketType();
/// The dictionary 40351 items (other than "!") as "code:name" joined by ","; with `items` only those.
QString InvestTypeList(const QStringList& items = {});
