// The yardstick: a bare Qt Widgets window of the application's size (a main window with a tab bar
// and a label). It takes the application's switch --exit-after-first-frame[=SECONDS] and says
// "first-frame" when its first frame has been painted and flushed, as the application does.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kExitSwitch = "--exit-after-first-frame";

std::optional<double> exitDelay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kExitSwitch) return 0.0;
        if (argument.starts_with(kExitSwitch) && argument.size() > kExitSwitch.size() &&
            argument[kExitSwitch.size()] == '=') {
            return std::atof(argv[i] + kExitSwitch.size() + 1);
        }
    }
    return std::nullopt;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(double delay) : delay_(delay) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const double delay = delay_;
            // The flush follows the paint in the same pass of the loop.
            QMetaObject::invokeMethod(
                qApp,
                [delay] {
                    std::fputs("first-frame\n", stdout);
                    std::fflush(stdout);
                    QTimer::singleShot(static_cast<int>(std::ceil(delay * 1000)), Qt::PreciseTimer, qApp,
                                       [] { QCoreApplication::quit(); });
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    double delay_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(320, 480);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Calculators"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    auto* tabs = new QTabBar;
    for (const char* title : {"Calculators", "Converters", "Decoders", "Apps", "More"}) {
        tabs->addTab(QString::fromLatin1(title));
    }
    layout->addWidget(tabs);
    window.setCentralWidget(content);

    std::optional<FirstPaint> watcher;
    if (const auto delay = exitDelay(argc, argv)) {
        watcher.emplace(*delay);
        window.installEventFilter(&*watcher);
    }
    window.show();
    return QApplication::exec();
}
