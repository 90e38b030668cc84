// One Qt application for the whole test program, and helpers that send the
// events a person's keyboard and mouse would.
#pragma once

#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kestrum_test {

inline platform::qt::Application*& App() {
    static platform::qt::Application* app = nullptr;
    return app;
}

/// The Qt application of a test program, named as the program is: every test
/// program under the Qt host registers one, so they all start Qt alike.
class QtEnvironment : public ::testing::Environment {
  public:
    explicit QtEnvironment(std::string program = "test_platform_qt")
        : program_(std::move(program)) {}
    void SetUp() override {
        // Several files of one program may each register an environment:
        // the first makes the one application, the others use it.
        if (App()) return;
        owner_ = true;
        // Qt keeps the arguments for the application's life: they live here.
        argv_[0] = program_.data();
        // These tests never need a display, whoever starts them.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        App() = new platform::qt::Application(argc_, argv_);
    }
    void TearDown() override {
        if (!owner_) return;
        delete App();
        App() = nullptr;
        owner_ = false;
    }

  private:
    std::string program_;
    bool owner_ = false;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
};

inline platform::qt::Host& QtHost() {
    return App()->FormsHost();
}

/// Types text into a widget one key at a time, as the keyboard would.
inline void TypeKeys(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

inline void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

/// A left click in the middle of the widget.
inline void ClickWidget(QWidget* w, QPointF at = QPointF(-1, -1)) {
    if (at.x() < 0) at = QPointF(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

} // namespace kestrum_test
