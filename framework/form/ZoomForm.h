#pragma once

#include <cstddef>
#include <vector>

#include <QDialog>
#include <QPointer>

class QScreen;

/// The form that scales itself and everything on it (positions, sizes, fonts, combo item heights) by the
/// zoom percentage set through ResolutionRate. Each setting scales relative to the percentage in effect, so
/// the zoom may move between levels in any order.
class TZoomForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ParentWindowHeight READ ParentWindowHeight WRITE SetParentWindowHeight)
    Q_PROPERTY(int ParentWindowWidth READ ParentWindowWidth WRITE SetParentWindowWidth)
    Q_PROPERTY(double ResolutionRate READ ResolutionRate WRITE SetResolutionRate)
    Q_PROPERTY(bool AutoResolution READ AutoResolution WRITE SetAutoResolution)
    Q_PROPERTY(double OldResolutionRate READ OldResolutionRate WRITE SetOldResolutionRate)
public:
    explicit TZoomForm(QWidget* owner = nullptr);

    /// The monitor's size, filled in by a scaling pass when either is 0.
    int ParentWindowHeight() const { return m_parentWindowHeight; }
    void SetParentWindowHeight(int height) { m_parentWindowHeight = height; }
    int ParentWindowWidth() const { return m_parentWindowWidth; }
    void SetParentWindowWidth(int width) { m_parentWindowWidth = width; }
    /// The last relative factor applied.
    double ResolutionRate() const { return m_resolutionRate; }
    /// Sets the zoom percentage (100, 125 …) and scales the form by its ratio to the percentage in effect.
    /// The same percentage to four decimals does nothing, nor does a percentage of 0 or below. A visible
    /// form is hidden during the pass and shown again afterwards, also when the pass fails.
    void SetResolutionRate(double percentage);
    bool AutoResolution() const { return m_autoResolution; }
    void SetAutoResolution(bool on) { m_autoResolution = on; }
    /// The zoom percentage in effect: 100 after construction.
    double OldResolutionRate() const { return m_oldResolutionRate; }
    void SetOldResolutionRate(double percentage) { m_oldResolutionRate = percentage; }

    /// The scaling pass by the factor in ResolutionRate. Raises "进行窗体自适应调整时出现错误" followed by the
    /// message of what failed; the frames scaled so far still get their bounds. Nothing is scaled on a
    /// monitor of exactly 1024 × 768 pixels.
    void AdaptForm();

private:
    struct SavedBounds;
    struct DeferredBounds;

    void ComputeRates();
    void SaveBounds(QWidget* control, std::vector<SavedBounds>& saved) const;
    void ApplyRates(QWidget* control, const std::vector<SavedBounds>& saved, std::size_t& index,
                    std::vector<DeferredBounds>& deferred);
    static void ApplyDeferredBounds(const std::vector<DeferredBounds>& deferred);

    double m_horizontalRate = 1.0;
    double m_verticalRate = 1.0;
    int m_parentWindowHeight = 0;
    int m_parentWindowWidth = 0;
    double m_resolutionRate = 1.0;
    bool m_autoResolution = true;
    double m_oldResolutionRate = 100.0;
    /// The monitor the form was created on.
    QPointer<QScreen> m_monitor;
};
