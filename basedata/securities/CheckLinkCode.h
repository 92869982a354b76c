#pragma once

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class TDBGridEh;
class TQMQuery;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// "检查证券关联代码": the securities whose six linked codes differ from those their code models give now, and the
/// rewrite of the ticked ones.
class TCheckLinkCodeForm : public TQMForm {
    Q_OBJECT
public:
    explicit TCheckLinkCodeForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmDictionary* fmAssetClass;
    TfmListFrame* fmStockType;
    TfmWzStockCode* fmStockCode;
    QPushButton* btnCheckCode;
    QLabel* lblCount;
    QPushButton* btnSelectAll;
    QPushButton* btnInvert;
    QPushButton* btnModify;
    QPushButton* btnCancel;
    TDBGridEh* dbgLinkCode;
    /// The in-memory list: the structure of tstockinfo's code columns, rows appended by the check.
    TQMQuery* cdsLinkCode;

    void btnCheckCodeClick();
    void btnSelectAllClick();
    void btnInvertClick();
    void btnModifyClick();

private:
    void fmMarketChange();
    /// Sets NEEDUPDATE of every row by `tick` of its current value.
    void tickRows(const std::function<bool(bool)>& tick);
};

/// Shows the link-code check modally with `owner` as its owner.
void ShowCheckLinkCodeForm(QWidget* owner);
