// The list frame's grid layouts, saved per operator, frame and list, and its printing and export.
#include <QMenu>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"

namespace {

const QString kGlobalAttr = QStringLiteral("globalattr");

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

/// A number field of a layout text; raises the conversion error for a text that is no number.
int layoutInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        throw MavuError(QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value"));
    }
    return value;
}

TPrevewConfig configOf(const TPrintDBGridEh& print) {
    TPrevewConfig config;
    config.Orientation = print.Landscape ? QStringLiteral("1") : QStringLiteral("2");
    config.TitleAllPage = flag(print.TitleAllPage);
    config.AdjustSize = flag(print.FitWidth);
    config.PrintCenter = flag(print.Centred);
    config.Title = print.Title;
    config.TitleFont = FontToText(print.TitleFont, print.TitleColor, u',');
    config.LeftSubtitle = print.LeftSubtitle;
    config.CenterSubtitle = print.CenterSubtitle;
    config.RightSubtitle = print.RightSubtitle;
    return config;
}

void applyConfig(const TPrevewConfig& config, TPrintDBGridEh& print) {
    print.Landscape = config.Orientation == u"1";
    print.TitleAllPage = config.TitleAllPage == u"1";
    print.FitWidth = config.AdjustSize == u"1";
    print.Centred = config.PrintCenter == u"1";
    print.Title = config.Title;
    TextToFont(config.TitleFont, u',', print.TitleFont, print.TitleColor);
    print.LeftSubtitle = config.LeftSubtitle;
    print.CenterSubtitle = config.CenterSubtitle;
    print.RightSubtitle = config.RightSubtitle;
}

/// The operator's saved layout of a frame and list; empty when none (an empty count reads as 0).
QString layoutId(const QString& key1, const QString& key2) {
    const QString id = ExecuteSQL(LayoutIdSQL(key1, key2, GetLoginOperNo())).toString();
    return id == u"0" ? QString() : id;
}

} // namespace

TDBGridEh* TfmBaseMgntTemplateFrame::currentGrid() const {
    return mainMode() ? dbgridEhInfo : dbgridEhChkInfo;
}

TPrintDBGridEh* TfmBaseMgntTemplateFrame::printOf(TDBGridEh* grid) const {
    return grid == dbgridEhInfo ? gridPreview : gridChkPreview;
}

QString TfmBaseMgntTemplateFrame::GetGridLayout(TDBGridEh* grid) {
    TDBGridEh* target = grid ? grid : currentGrid();
    PreviewConfig = configOf(*printOf(target));
    if (grid) {
        DesignPreviewConfigs[grid == dbgridEhInfo ? 0 : 1] = PreviewConfig;
    }
    TqmPackage package;
    const QList<TColumnEh>& columns = target->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        const TColumnEh& column = columns[i];
        package.Add(QString::number(i + 1),
                    QStringList{column.Caption, QString::number(column.Width), QString::number(column.Alignment),
                                column.FieldName, flag(column.Visible), flag(column.Printed)}
                        .join(u'|'));
    }
    package.Add(kGlobalAttr, QStringList{QString::number(target->FrozenCols), flag(target->RowHighlight),
                                         QString::number(target->FooterRowCount), flag(target->PrintAsShown),
                                         QString::number(target->GridColor.rgb() & 0xFFFFFF),
                                         QString::number(target->EvenRowColor.rgb() & 0xFFFFFF),
                                         QString::number(target->FooterColor.rgb() & 0xFFFFFF)}
                                 .join(u'|'));
    return package.GetText();
}

void TfmBaseMgntTemplateFrame::ApplyGridLayout(const QString& text, TDBGridEh* grid) {
    TDBGridEh* target = grid ? grid : currentGrid();
    if (PreviewConfig.Orientation.isEmpty()) {
        PreviewConfig = DesignPreviewConfigs[target == dbgridEhInfo ? 0 : 1];
    }
    applyConfig(PreviewConfig, *printOf(target));
    QList<TColumnEh> columns = target->Columns();
    if (text.isEmpty() || columns.isEmpty()) {
        return;
    }
    const TqmPackage package(text);
    QString value;
    package.GetItem(kGlobalAttr, value);
    const QStringList global = value.split(u'|');
    if (global.size() >= 7) {
        target->FrozenCols = layoutInt(global[0]);
        target->RowHighlight = global[1] == u"1";
        target->FooterRowCount = layoutInt(global[2]);
        target->PrintAsShown = global[3] == u"1";
        target->GridColor = QColor::fromRgb(static_cast<QRgb>(layoutInt(global[4])));
        target->EvenRowColor = QColor::fromRgb(static_cast<QRgb>(layoutInt(global[5])));
        target->FooterColor = QColor::fromRgb(static_cast<QRgb>(layoutInt(global[6])));
    }
    const int items = static_cast<int>(text.count(u'/')) - 1;
    try {
        for (int i = 0; i < items && i < columns.size(); ++i) {
            value.clear();
            package.GetItem(QString::number(i + 1), value);
            const QStringList fields = value.split(u'|');
            if (fields.size() < 6) {
                continue;
            }
            TColumnEh& column = columns[i];
            column.Caption = fields[0];
            column.Width = layoutInt(fields[1]);
            const int alignment = layoutInt(fields[2]);
            if (alignment >= 0 && alignment <= 2) {
                column.Alignment = alignment;
            }
            column.FieldName = fields[3];
            column.Visible = fields[4] == u"1";
            column.Printed = fields[5] == u"1";
        }
    } catch (const MavuError&) {
        target->setColumns(columns);
        throw;
    }
    target->setColumns(columns);
}

QString TfmBaseMgntTemplateFrame::LoadLayoutConfig(const QString& mode) {
    const QString list = mode == u"0" ? ListMode : mode;
    QString text;
    try {
        const QString id = layoutId(ConfigKey, list);
        if (!id.isEmpty()) {
            TqmPackage package;
            QStringList rows;
            FillStringsFromSQL(LayoutGlobalsSQL(id), rows, u'|', 0);
            package.Add(kGlobalAttr, rows.value(0));
            rows.clear();
            FillStringsFromSQL(LayoutColumnsSQL(id), rows, u'|', 0);
            for (const QString& row : rows) {
                package.Add(row.section(u'|', 0, 0), row.section(u'|', 1));
            }
            text = package.GetText();
        }
    } catch (const MavuError&) {
        LoadPreviewConfig(ConfigKey, list, QStringLiteral("1"), GetLoginOperNo(), PreviewConfig);
        throw;
    }
    LoadPreviewConfig(ConfigKey, list, QStringLiteral("1"), GetLoginOperNo(), PreviewConfig);
    return text;
}

void TfmBaseMgntTemplateFrame::SaveLayoutConfig(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    const auto savePreview = [this] {
        ExecuteSQLCmd(SavePreviewConfigSQL(ConfigKey, ListMode, QStringLiteral("1"), GetLoginOperNo(), PreviewConfig));
    };
    try {
        const QString former = layoutId(ConfigKey, ListMode);
        const QString id = ExecuteSQL(kNewConfigIdSQL).toString();
        const TqmPackage package(text);
        QString value;
        package.GetItem(kGlobalAttr, value);
        const QStringList global = value.split(u'|');
        const TLayoutGlobals globals{global.value(0), global.value(1), global.value(5), global.value(3),
                                     global.value(2)};
        QList<TLayoutColumn> columns;
        for (int i = 1; package.GetItem(QString::number(i), value); ++i) {
            const QStringList fields = value.split(u'|');
            columns.append({fields.value(3), fields.value(0), fields.value(1), fields.value(4), fields.value(5)});
        }
        // The former layout goes in the same transaction, so a failed save keeps it.
        ExecuteSQLCmd(ReplaceLayoutSQL(former, id, ConfigKey, ListMode, GetLoginOperNo(), globals, columns));
    } catch (const MavuError&) {
        savePreview();
        throw;
    }
    savePreview();
}

void TfmBaseMgntTemplateFrame::DeleteLayoutConfig() {
    const QString id = layoutId(ConfigKey, ListMode);
    ExecuteSQLCmd(DeleteLayoutSQL(id.isEmpty() ? QStringLiteral("0") : id));
}

void TfmBaseMgntTemplateFrame::dbgridEhInfoEnter() {
    btnLayout->SetActiveDBGridEh(dbgridEhInfo);
}

void TfmBaseMgntTemplateFrame::dbgridEhChkInfoEnter() {
    btnLayout->SetActiveDBGridEh(dbgridEhChkInfo);
}

void TfmBaseMgntTemplateFrame::mnuSaveLayoutClick() {
    SaveLayoutConfig(GetGridLayout());
}

void TfmBaseMgntTemplateFrame::mnuLoadLayoutClick() {
    const QString text = LoadLayoutConfig(QStringLiteral("0"));
    if (text.isEmpty()) {
        ShowWarningBox(QStringLiteral("加载布局失败,布局信息不存在"));
        return;
    }
    ApplyGridLayout(text);
}

void TfmBaseMgntTemplateFrame::mnuClearLayoutClick() {
    const int answer = AskYesNoCancel(QStringLiteral("同时覆盖已保存的布局信息吗?"));
    if (answer == 3) {
        return;
    }
    if (answer == 1) {
        DeleteLayoutConfig();
    }
    PreviewConfig.Orientation.clear();
    ApplyGridLayout(mainMode() ? DefaultLayout : DefaultCheckLayout);
}

void TfmBaseMgntTemplateFrame::btnPreviewClick() {
    TQMQuery* list = ReviewOn && pgClient->currentIndex() > 0 ? queryChkInfo : queryInfo;
    if (!hasCurrentRow(list)) {
        return;
    }
    TDBGridEh* grid = currentGrid();
    const QList<int> marks = grid->SelectedRows();
    const bool remark = grid->MultiSelect() && marks.size() <= 1;
    if (remark) {
        if (!marks.isEmpty()) {
            grid->DataSet()->setRecNo(marks.first());
        }
        grid->ClearSelection();
    }
    printOf(grid)->Preview();
    if (remark) {
        grid->MarkRow(grid->DataSet()->RecNo());
    }
}

void TfmBaseMgntTemplateFrame::btnExportClick() {
    currentGrid()->SaveGrid();
}
