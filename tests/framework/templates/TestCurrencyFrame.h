#pragma once

#include <QStringList>

#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/LayoutBtn.h"

/// A currency list frame on tcurrencyinfo, made on the template as an entity's frame is: its
/// description and DoInit; the settings a test chooses. It is its layout button's store as well.
class TTestCurrencyFrame : public TfmBaseMgntTemplateFrame, public TLayoutStore {
    Q_OBJECT
public:
    explicit TTestCurrencyFrame(const QString& listSQL, QWidget* owner = nullptr);
    static TListFrameDescription Description(const QString& listSQL);

    bool reviewOn = false;
    bool multiSelect = false;
    bool fixedCheckFilter = true;
    bool titleLayoutMenu = false;
    /// The layout button's default layout of the main grid, kept under the frame's and the grid's
    /// names; empty for none.
    QString defaultLayout;
    QString LoadDefaultLayout(const QString& ownerName, const QString& gridName) override;
    /// The hooks run, in order.
    QStringList hooks;

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& key) override { hooks.append(QStringLiteral("add:") + key); }
    void DoAfterModify(const QString& key) override { hooks.append(QStringLiteral("modify:") + key); }
    void DoAfterDelete() override { hooks.append(QStringLiteral("delete")); }
    void DoAfterLogout() override { hooks.append(QStringLiteral("logout")); }
    void DoAfterDeleteQueued() override { hooks.append(QStringLiteral("queued")); }
};
