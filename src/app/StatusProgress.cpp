/*
 * Drives a progress bar and Cancel button placed in the status panel beside the hint label, hiding
 * the hint while a computation runs. Start and Done nest through depth_: only the outermost Start
 * sets the range and shows the bar, and only the matching last Done hides it. ProcessEvents lets
 * pending events, Cancel clicks among them, through at most once per interval.
 */
#include "app/StatusProgress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace grafida::app {

namespace {
// Often enough for a smooth bar and a prompt Cancel, rare enough to cost nothing.
constexpr int kEventIntervalMs = 40;
} // namespace

StatusProgress::StatusProgress(QWidget& panel, QLabel& hint)
    : QObject(&panel), hint_(hint), bar_(new QProgressBar(&panel)), cancel_(new QPushButton(&panel)) {
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setTextVisible(true);
    cancel_->setObjectName(QStringLiteral("ButtonCancelComputation"));
    cancel_->setText(QStringLiteral("Cancel"));
    cancel_->setToolTip(QStringLiteral("Stop the computation (Esc)"));
    cancel_->setFocusPolicy(Qt::NoFocus);
    if (auto* layout = panel.layout()) {
        layout->addWidget(bar_);
        layout->addWidget(cancel_);
    }
    bar_->hide();
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] { RequestCancel(); });
    sinceEvents_.start();
}

void StatusProgress::Start(std::int64_t maximum) {
    // A nested Start changes nothing on the bar; it only lets events through.
    if (++depth_ > 1) {
        ProcessEvents();
        return;
    }
    const auto top = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    // The range is clamped to fit an int: a negative maximum becomes 0 and 5000000000 becomes
    // 2147483647.
    bar_->setRange(0, static_cast<int>(std::clamp<std::int64_t>(maximum, 0, top)));
    bar_->setValue(0);
    bar_->setFormat(QStringLiteral("%p%"));
    hint_.hide();
    bar_->show();
    cancel_->show();
    ProcessEvents();
}

void StatusProgress::Describe(const std::string& what) {
    // A literal percent sign is doubled so the bar does not read it as a placeholder: "50% ready"
    // becomes "50%% ready  %p%".
    bar_->setFormat(QString::fromStdString(what).replace(QLatin1Char('%'), QStringLiteral("%%")) +
                    QStringLiteral("  %p%"));
}

void StatusProgress::Note(const std::string& what) {
    hint_.setText(QString::fromStdString(what));
}

void StatusProgress::Step() {
    // Only the outermost computation steps the bar, and never past its maximum.
    if (depth_ == 1 && bar_->value() < bar_->maximum())
        bar_->setValue(bar_->value() + 1);
}

void StatusProgress::Advance(std::int64_t count) {
    // Negative counts add nothing, and the sum is capped at the maximum before narrowing to int.
    const std::int64_t value = static_cast<std::int64_t>(bar_->value()) + std::max<std::int64_t>(count, 0);
    bar_->setValue(static_cast<int>(std::min<std::int64_t>(value, bar_->maximum())));
}

void StatusProgress::Done() {
    // At depth 0 the decrement is skipped and the bar is hidden anyway.
    if (depth_ > 0 && --depth_ > 0)
        return;
    bar_->hide();
    cancel_->hide();
    hint_.show();
}

void StatusProgress::ProcessEvents() {
    // Calls within 40 ms of the last pass return at once, so a tight loop can call this on every
    // step.
    if (sinceEvents_.elapsed() < kEventIntervalMs)
        return;
    sinceEvents_.restart();
    QApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace grafida::app
