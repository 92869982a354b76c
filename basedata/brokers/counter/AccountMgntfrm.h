#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QTabWidget;
class TfmSecHqAccountFrameMgnt;
class TfmSecHqSubscribeFrameMgnt;

/// The capital-account page of the broker window: the counter capital accounts and their spot quote
/// subscriptions on two tabs. Its own list is never shown; each inner list is made once, when first needed.
class TFrmAccountMgnt : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFrmAccountMgnt(QWidget* owner = nullptr);

    QTabWidget* PageControl1;
    QWidget* tsZjAccount;
    QWidget* tsHqSubscribe;
    TfmSecHqAccountFrameMgnt* AccountFrame = nullptr;
    TfmSecHqSubscribeFrameMgnt* SubscribeFrame = nullptr;

    /// Makes the account list (once), initialised with FrameParams, and opens it.
    void CreateAccountFrame();
    void PageControl1Change();
    /// Reopens the inner lists that exist, the account list first.
    void RefreshQuery() override;

private:
    /// An inner list in `page`: the broker window's captions, no close panel, initialised and opened.
    void placeFrame(TfmBaseMgntTemplateFrame* frame, QWidget* page);
};
