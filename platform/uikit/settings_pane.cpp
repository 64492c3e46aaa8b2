#include "platform/uikit/settings_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMargins>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/user_defaults.h"
#include "platform/uikit/application.h"
#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/window.h"

namespace uikit {

namespace {

using foundation::Value;

std::string stringOf(const Value& dictionary, std::string_view key) {
    const Value* v = dictionary.find(key);
    return v && v->isString() ? *v->asString() : std::string();
}

QPointer<QDialog>& openPane() {
    static QPointer<QDialog> pane;
    return pane;
}

const char* kStyle =
    "QDialog { background: #EFEFF4; }"
    "QLabel#group { color: #6D6D72; font-size: 13px; padding: 12px 12px 4px 12px; }"
    "QLabel#footer { color: #6D6D72; font-size: 13px; padding: 6px 12px; }"
    "QWidget#row { background: white; border-top: 1px solid #C8C7CC; border-bottom: 1px solid #C8C7CC; }"
    "QLabel#title { font-size: 17px; color: black; }"
    "QCheckBox { font-size: 17px; }"
    "QCheckBox::indicator { width: 40px; height: 24px; border-radius: 12px; border: 1px solid #C8C7CC;"
    "  background: white; }"
    "QCheckBox::indicator:checked { background: #4CD964; border-color: #4CD964; }"
    "QComboBox { font-size: 17px; color: #007AFF; border: none; background: white; padding: 4px; }";

// A row of the pane: the title on the left, taking the spare width, and on the right the control
// that makeControl builds inside the row.
template <class MakeControl>
void addRow(QDialog* dialog, QVBoxLayout* layout, const std::string& titleText, const QMargins& margins,
            MakeControl makeControl) {
    auto* row = new QWidget(dialog);
    row->setObjectName(QStringLiteral("row"));
    row->setAttribute(Qt::WA_StyledBackground);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(margins);
    auto* title = new QLabel(QString::fromStdString(titleText), row);
    title->setObjectName(QStringLiteral("title"));
    QWidget* control = makeControl(row);
    rowLayout->addWidget(title, 1);
    rowLayout->addWidget(control);
    layout->addWidget(row);
}

}  // namespace

std::string SettingsPane::rootPlistPath() {
    return foundation::joinPath(foundation::Bundle::main().bundlePath(), "Settings.bundle/Root.plist");
}

std::vector<SettingsSpecifier> SettingsPane::readSpecifiers(const std::string& path) {
    std::vector<SettingsSpecifier> result;
    const auto root = foundation::PropertyList::readDictionary(path);
    if (!root) {
        std::fprintf(stderr, "uikit: cannot read the settings pane %s\n", path.c_str());
        return result;
    }
    auto entries = root->find("PreferenceSpecifiers");
    if (entries == root->end() || !entries->second.isArray()) return result;
    for (const Value& entry : *entries->second.asArray()) {
        if (!entry.isDictionary()) continue;
        const std::string type = stringOf(entry, "Type");
        SettingsSpecifier s;
        s.key = stringOf(entry, "Key");
        s.title = stringOf(entry, "Title");
        s.defaultValue = entry["DefaultValue"];
        if (type == "PSGroupSpecifier") {
            s.kind = SettingsSpecifier::Kind::Group;
            s.footer = stringOf(entry, "FooterText");
        } else if (type == "PSToggleSwitchSpecifier" && !s.key.empty()) {
            s.kind = SettingsSpecifier::Kind::ToggleSwitch;
            if (entry.contains("TrueValue")) s.trueValue = entry["TrueValue"];
            if (entry.contains("FalseValue")) s.falseValue = entry["FalseValue"];
        } else if (type == "PSMultiValueSpecifier" && !s.key.empty()) {
            s.kind = SettingsSpecifier::Kind::MultiValue;
            const Value& titles = entry["Titles"];
            const Value& values = entry["Values"];
            // Pairs only: a title without a value (or the reverse) cannot be chosen.
            const std::size_t n = std::min(titles.count(), values.count());
            for (std::size_t i = 0; i < n; ++i) {
                s.titles.push_back(titles.at(i).stringOr(""));
                s.values.push_back(values.at(i));
            }
        } else {
            continue;
        }
        result.push_back(std::move(s));
    }
    return result;
}

std::vector<SettingsSpecifier> SettingsPane::specifiers() { return readSpecifiers(rootPlistPath()); }

Value SettingsPane::currentValue(const SettingsSpecifier& specifier) {
    Value stored = foundation::UserDefaults::standard().objectForKey(specifier.key);
    return stored.isNull() ? specifier.defaultValue : stored;
}

bool SettingsPane::isOn(const SettingsSpecifier& toggle) {
    const Value v = currentValue(toggle);
    if (v == toggle.trueValue) return true;
    if (v == toggle.falseValue) return false;
    return v.boolValue();
}

void SettingsPane::setOn(const SettingsSpecifier& toggle, bool on) {
    if (toggle.key.empty()) return;
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setObject(toggle.key, on ? toggle.trueValue : toggle.falseValue);
    defaults.synchronize();
}

std::optional<std::size_t> SettingsPane::chosenIndex(const SettingsSpecifier& multiValue) {
    const Value v = currentValue(multiValue);
    for (std::size_t i = 0; i < multiValue.values.size(); ++i) {
        if (multiValue.values[i] == v) return i;
    }
    return std::nullopt;
}

bool SettingsPane::choose(const SettingsSpecifier& multiValue, std::size_t index) {
    if (multiValue.key.empty() || index >= multiValue.values.size()) return false;
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setObject(multiValue.key, multiValue.values[index]);
    return defaults.synchronize();
}

void SettingsPane::show() {
    if (openPane()) {
        openPane()->raise();
        openPane()->activateWindow();
        return;
    }
    QWidget* parent = nullptr;
    if (auto window = Application::sharedApplication().keyWindow()) parent = window->native().widget();

    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Settings"));
    dialog->setStyleSheet(QString::fromLatin1(kStyle));
    dialog->setFixedWidth(300);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);

    for (const SettingsSpecifier& s : specifiers()) {
        switch (s.kind) {
            case SettingsSpecifier::Kind::Group: {
                auto* group = new QLabel(QString::fromStdString(s.title).toUpper(), dialog);
                group->setObjectName(QStringLiteral("group"));
                layout->addWidget(group);
                if (!s.footer.empty()) {
                    auto* footer = new QLabel(QString::fromStdString(s.footer), dialog);
                    footer->setObjectName(QStringLiteral("footer"));
                    footer->setWordWrap(true);
                    layout->addWidget(footer);
                }
                break;
            }
            case SettingsSpecifier::Kind::ToggleSwitch:
                addRow(dialog, layout, s.title, QMargins(15, 8, 15, 8), [&](QWidget* row) {
                    auto* toggle = new QCheckBox(row);
                    toggle->setChecked(isOn(s));
                    QObject::connect(toggle, &QCheckBox::toggled, dialog, [s](bool on) { setOn(s, on); });
                    return toggle;
                });
                break;
            case SettingsSpecifier::Kind::MultiValue:
                addRow(dialog, layout, s.title, QMargins(15, 4, 10, 4), [&](QWidget* row) {
                    auto* choice = new QComboBox(row);
                    for (const auto& t : s.titles) choice->addItem(QString::fromStdString(t));
                    if (auto index = chosenIndex(s)) choice->setCurrentIndex(static_cast<int>(*index));
                    QObject::connect(choice, &QComboBox::activated, dialog, [s](int index) {
                        if (index >= 0) choose(s, static_cast<std::size_t>(index));
                    });
                    return choice;
                });
                break;
        }
    }
    auto* note =
        new QLabel(QStringLiteral("Changes take effect the next time Zelvor starts, as on the phone."), dialog);
    note->setObjectName(QStringLiteral("footer"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);

    openPane() = dialog;
    dialog->show();
}

bool SettingsPane::isShown() { return openPane() && openPane()->isVisible(); }

void SettingsPane::close() {
    if (openPane()) openPane()->close();
}

}  // namespace uikit
