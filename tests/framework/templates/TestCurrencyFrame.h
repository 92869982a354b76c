#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntTemplateFrame.h"

/// A currency list frame on tcurrencyinfo, made on the template as an entity's frame is: its
/// select, table description, columns and DoInit; the settings a test chooses.
class TTestCurrencyFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TTestCurrencyFrame(const QString& listSQL, QWidget* owner = nullptr);

    bool reviewOn = false;
    bool multiSelect = false;
    bool fixedCheckFilter = true;
    bool titleLayoutMenu = false;
    /// The main grid's stored default layout at the layout button; empty for none.
    QString defaultLayout;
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
