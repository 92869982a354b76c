#pragma once

#include "framework/form/QMForm.h"

class QProgressBar;

/// A bare, borderless progress bar window (0..Max) for long steps outside the import runs.
class TfrmProgressBar : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmProgressBar(QWidget* owner = nullptr);

    int Position = 0;
    int Max = 0;
    /// Applies Max, then Position, and lets the host repaint.
    void UpdateProgress();

    QProgressBar* pbProgress;
};
