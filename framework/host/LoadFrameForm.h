#pragma once

#include <QString>
#include <QStringList>

#include "framework/templates/BaseMgntTemplate.h"

/// The frame host every frame opener returns: the pages of a kind number, each holding a list
/// frame (or, for a few kinds, another frame or a docked form) of the subsystem that owns it. A
/// page whose class no subsystem registered says so on the page ("<caption>尚未提供"); the
/// classes are listed in MissingFrameClasses and in the form's property "missingFrameClasses"
/// (a QStringList), which the host reads.
class TLoadFrameForm : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    /// `params`: the menu code, a second field and the kind, each followed by ';'.
    TLoadFrameForm(QWidget* owner, const QString& params);

    int FrameKind = 0;
    QString MenuCode;
    bool FirstPageShown = false;
    /// The classes of the kind's pages that no subsystem registered, in page order.
    QStringList MissingFrameClasses;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    /// Builds the pages of FrameKind.
    void FormCreate();
    /// Puts a content on a page, aligned to the whole page.
    void placeContent(QWidget* content, QWidget* page, bool borderless);
    /// The content of `className` for a page captioned `caption`: the registered class's, or a
    /// notice that it is not provided.
    QWidget* pageContent(const QString& className, const QString& caption);
    /// Asks whether the changed rate dates are recalculated, and releases the list.
    void closeRateFrame();
};

/// What every frame opener does: the frame host of `params` + the kind + ";".
QWidget* OpenFrameHost(QWidget* owner, const char* params, int kind);
