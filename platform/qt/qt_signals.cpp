// The widget signals through which a person's actions reach the model.
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

namespace platform::qt {

void Host::Connect(View& view, Control& control, QWidget* w) {
    View* v = &view;
    Control* c = &control;
    QObject* context = relay_.get();
    auto fromPerson = [v] { return v->syncing == 0; };
    switch (control.Kind()) {
    case ControlKind::TextBox: {
        auto* box = static_cast<TextBox*>(c);
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            QObject::connect(line, &QLineEdit::textEdited, context, [=](const QString& text) {
                if (fromPerson()) box->SetText(S(text));
            });
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            QObject::connect(edit, &QPlainTextEdit::textChanged, context, [=] {
                if (fromPerson()) box->SetText(FromWidgetText(edit->toPlainText()));
            });
        }
        break;
    }
    case ControlKind::ComboBox:
    case ControlKind::DriveList: {
        auto* box = qobject_cast<QComboBox*>(w);
        auto* list = static_cast<ListControl*>(c);
        QObject::connect(box, &QComboBox::activated, context, [=](int index) {
            if (!fromPerson()) return;
            list->SetListIndex(index);
            if (c->Kind() == ControlKind::DriveList)
                static_cast<DriveList*>(c)->SetDrive(S(box->itemText(index)));
        });
        if (box->lineEdit()) {
            auto* combo = static_cast<ComboBox*>(c);
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context,
                             [=](const QString& text) {
                                 if (fromPerson()) combo->SetText(S(text));
                             });
        }
        break;
    }
    case ControlKind::ListBox:
    case ControlKind::DirList:
    case ControlKind::FileList: {
        auto* box = qobject_cast<QListWidget*>(w);
        auto* list = static_cast<ListControl*>(c);
        QObject::connect(box, &QListWidget::currentRowChanged, context, [=](int row) {
            if (fromPerson()) list->SetListIndex(row);
        });
        QObject::connect(box, &QListWidget::itemDoubleClicked, context, [=] {
            if (!fromPerson()) return;
            c->RaiseDblClick();
            // Opening a folder of a folder list moves into it.
            if (c->Kind() == ControlKind::DirList) {
                auto* dirs = static_cast<DirList*>(c);
                const std::string chosen = dirs->List(dirs->ListIndex());
                if (!chosen.empty()) dirs->SetPath(dirs->Path() + "/" + chosen);
            }
        });
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = static_cast<CheckBox*>(c);
        QObject::connect(qobject_cast<QCheckBox*>(w), &QCheckBox::clicked, context, [=, this] {
            if (!fromPerson()) return;
            box->SetValue(box->Value() == kChecked ? kUnchecked : kChecked);
            if (ViewOf(c->GetForm()) == v) Apply(*v, *c, Property::Value);
        });
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = static_cast<OptionButton*>(c);
        QObject::connect(qobject_cast<QRadioButton*>(w), &QRadioButton::clicked, context,
                         [=, this] {
                             if (!fromPerson()) return;
                             option->SetValue(true);
                             if (ViewOf(c->GetForm()) == v) Apply(*v, *c, Property::Value);
                         });
        break;
    }
    case ControlKind::CommandButton:
        QObject::connect(qobject_cast<QPushButton*>(w), &QPushButton::clicked, context, [=] {
            if (fromPerson()) c->RaiseClick();
        });
        break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
        auto* bar = qobject_cast<QScrollBar*>(w);
        auto* model = static_cast<ScrollBar*>(c);
        QObject::connect(bar, &QScrollBar::valueChanged, context, [=](int value) {
            if (fromPerson()) model->SetValue(static_cast<int16_t>(value));
        });
        QObject::connect(bar, &QScrollBar::sliderMoved, context, [=] {
            if (fromPerson()) c->RaiseScroll();
        });
        break;
    }
    case ControlKind::TabStrip: {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        auto* model = static_cast<TabStrip*>(c);
        QObject::connect(tabs, &QTabWidget::currentChanged, context, [=, this](int index) {
            if (!fromPerson()) return;
            model->SetTab(static_cast<int16_t>(index));
            if (ViewOf(c->GetForm()) == v) Apply(*v, *c, Property::Tab);
        });
        break;
    }
    default:
        break;
    }
}

} // namespace platform::qt
