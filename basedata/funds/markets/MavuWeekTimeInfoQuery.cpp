/*
 * Builds the query dialog of the weekly templates with two bound multi-select pickers, one for
 * kinds and one for markets. Their lists come from SQL over the template table, supplied as data
 * source callbacks.
 */
#include "basedata/funds/markets/MavuWeekTimeInfoQuery.h"

#include <QFormLayout>
#include <QFrame>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TMavuWeekTimeInfoQueryForm::TMavuWeekTimeInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmKindNo(NewBoundControl<TfmListFrame>(pnlCtl, "fmKindNo", "L_KIND_NO")),
      fmMarketNo(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarketNo", "C_MARKET_NO")) {
    setObjectName(QStringLiteral("frmMavuWeekTimeInfoQuery"));
    fmKindNo->SetMultiSelect(true);
    // Kind 0 is put in front by hand because its name is not taken from tfuturekind; the join
    // yields just kinds that have a row there. It is offered whether or not a template of kind 0
    // exists.
    fmKindNo->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("普通证券")}} +
               SelectPairs(QStringLiteral(" select distinct t.l_kind_no,a.vc_kind_name ") +
                           QStringLiteral(" from tmavuweektimetemplate t,tfuturekind a ") +
                           QStringLiteral(" where  t.l_kind_no=a.l_kind_no "));
    });
    fmMarketNo->SetMultiSelect(true);
    // The join leaves out template rows whose market is not in tmarketinfo.
    fmMarketNo->SetDataSource([] {
        return SelectPairs(QStringLiteral(" select distinct t.c_market_no,b.vc_market_name ") +
                           QStringLiteral(" from tmavuweektimetemplate t,tmarketinfo b ") +
                           QStringLiteral(" where  t.c_market_no=b.c_market_no "));
    });
    pnlFavorite->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易品种:"), fmKindNo);
    layout->addRow(QStringLiteral("交易市场:"), fmMarketNo);
}
