#include "structure/combi/InputCoef.h"

#include <vector>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmEdit.h"
#include "structure/combi/CombiToolRules.h"
#include "structure/common/AssetOptSQL.h"

namespace {

constexpr int kTypedColumn = 3;

} // namespace

TfrmInputCoef::TfrmInputCoef(QStringList& lines, const QString& calcType, QWidget* owner)
    : TQMForm(owner), sGrid(new QTableWidget(this)), edtTotal(new TQmEdit(this)),
      btnOk(new QPushButton(QStringLiteral("确认"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)),
      m_lines(lines), m_calcType(calcType) {
    setObjectName(QStringLiteral("frmInputCoef"));
    setWindowTitle(QStringLiteral("权重手工录入"));
    sGrid->setObjectName(QStringLiteral("sGrid"));
    edtTotal->setObjectName(QStringLiteral("edtTotal"));
    edtTotal->setReadOnly(true);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("权重总和："), this));
    totals->addWidget(edtTotal);
    totals->addWidget(new QLabel(QStringLiteral("%"), this));
    totals->addStretch(1);
    totals->addWidget(btnOk);
    totals->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sGrid, 1);
    layout->addLayout(totals);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    resize(520, 360);
}

void TfrmInputCoef::FormShow() {
    TQMForm::FormShow();
    sGrid->setColumnCount(4);
    sGrid->setHorizontalHeaderLabels({QStringLiteral("证券代码"), QStringLiteral("证券名称"),
                                      QStringLiteral("原权重(%)"), QStringLiteral("修改后权重(%)")});
    sGrid->setRowCount(static_cast<int>(m_lines.size()));
    double total = 0;
    for (int row = 0; row < m_lines.size(); ++row) {
        const QString& line = m_lines[row];
        const QString weight = SplitField(line, 1, u'|');
        const QString cells[] = {SplitField(line, 2, u'|'), SplitField(line, 3, u'|'), weight, weight};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != kTypedColumn) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
            sGrid->setItem(row, column, item);
        }
        total += RemoveThousandSep(weight).toDouble();
    }
    edtTotal->setText(GeneralFloatText(total));
    connect(sGrid, &QTableWidget::cellChanged, this, [this] { sGridChanged(); });
}

double TfrmInputCoef::typedTotal() const {
    double total = 0;
    for (int row = 0; row < sGrid->rowCount(); ++row) {
        const QString cell = sGrid->item(row, kTypedColumn)->text().trimmed();
        if (IsValidFloat(RemoveThousandSep(cell))) {
            total += RemoveThousandSep(cell).toDouble();
        }
    }
    return total;
}

void TfrmInputCoef::sGridChanged() {
    edtTotal->setText(GeneralFloatText(typedTotal()));
}

void TfrmInputCoef::btnOkClick() {
    std::vector<double> percents;
    for (int row = 0; row < sGrid->rowCount(); ++row) {
        const QString cell = RemoveThousandSep(sGrid->item(row, kTypedColumn)->text().trimmed());
        if (!IsValidFloat(cell)) {
            ShowWarningBox(QStringLiteral("请将没有输入的权重补齐！"));
            return;
        }
        percents.push_back(cell.toDouble());
    }
    const double total = typedTotal();
    if (m_calcType == u"4" && !FloatEqual(total, 100) &&
        !AskYesNo(1, QStringLiteral("权重总和不为100％，确定按照当前比例分配权重么？"))) {
        return;
    }
    if (m_calcType == u"7" && FloatGreater(total, 100)) {
        ShowWarningBox(QStringLiteral("净值比例超出100％，请重新调整净值比例！"));
        return;
    }
    const std::vector<double> fractions = TypedWeightFractions(percents, m_calcType);
    for (int row = 0; row < m_lines.size(); ++row) {
        ReplaceField(m_lines[row], WeightFractionText(fractions[static_cast<size_t>(row)]), 1, u'|');
    }
    accept();
}

int InputCombiWeights(QStringList& lines, const QString& calcType) {
    try {
        TfrmInputCoef dialog(lines, calcType);
        return dialog.ShowModal() == QDialog::Accepted ? 1 : 0;
    } catch (const std::exception& e) {
        ShowInfoBox(QStringLiteral("权重手工录入错误:") + QString::fromUtf8(e.what()));
        return -1;
    }
}
