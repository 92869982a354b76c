#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

/// The second-factor code dialog of the counter log-in.
class TMAVUAccountInPutCodeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMAVUAccountInPutCodeDlg(QWidget* owner = nullptr);

    QLabel* lbl3;
    QLabel* lbl1;
    QLineEdit* edtCode;
    QLabel* lbl2;
};
