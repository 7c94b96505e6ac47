#pragma once

#include "diagram/core/CEventFactory.h"
#include "diagram/core/EventInterfaces.h"
#include "diagram/core/MvcController.h"
#include "diagram/model/MvcViewport.h"

#include "platform/gdi/GdiTypes.h"

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace viewtest {

// Who saw a message or event, in the order they saw it.
using SeenLog = std::vector<std::string>;

// A controller that notes what reaches its message map and answers as told. Its own
// router is the IEventRouterImpl it inherits.
class TestController : public Common::MvcController
{
public:
    TestController(std::string name, SeenLog& log)
        : m_name(std::move(name))
        , m_log(log)
    { }

    bool handles = false;

protected:
    bool OnMessage(const Common::WinMsg& message, Common::LResult& result) override
    {
        m_log.push_back(m_name + " map " + std::to_string(message.message));
        result = 7;
        return handles;
    }

private:
    std::string m_name;
    SeenLog& m_log;
};

// A counted listener for mouse and command events that notes each event it is given.
class TestListener : public Common::CRefCountImpl<Common::IEventListener, Common::IMouseListener, ICommandListener>
{
public:
    TestListener(std::string name, SeenLog& log, bool handles = false)
        : handles(handles)
        , m_name(std::move(name))
        , m_log(log)
    { }

    bool handles;

    bool QueryGuid(const Common::Guid& id, void** facet) override
    {
        using namespace Common;
        *facet = nullptr;
        if (id == IID_IEventListener)
            return AnswerFacet<IEventListener>(this, facet);
        if (id == IID_IMouseListener)
            return AnswerFacet<IMouseListener>(this, facet);
        if (id == IID_ICommandListener)
            return AnswerFacet<ICommandListener>(this, facet);
        return AnswerRootAndCount(static_cast<IEventListener*>(this), id, facet);
    }
    bool HandleEvent(Common::IEvent* event) override
    {
        return event->Dispatch(static_cast<Common::IEventListener*>(this));
    }

    bool OnLButtonDown(Common::WParam, QPoint) override { return note("down"); }
    bool OnLButtonUp(Common::WParam, QPoint) override { return note("up"); }
    bool OnLButtonDblClk(Common::WParam, QPoint) override { return note("double"); }
    bool OnRButtonDown(Common::WParam, QPoint) override { return note("right down"); }
    bool OnRButtonUp(Common::WParam, QPoint) override { return note("right up"); }
    bool OnRButtonDblClk(Common::WParam, QPoint) override { return note("right double"); }
    bool OnMouseMove(Common::WParam, QPoint) override { return note("move"); }
    bool OnSetCursor(Common::WParam, int, Common::MessageId) override { return note("cursor"); }
    bool OnCommandQuery(int id) override { return note("query " + std::to_string(id)); }
    bool OnCommand(int id, int code) override
    {
        return note("command " + std::to_string(id) + " " + std::to_string(code));
    }

private:
    bool note(const std::string& what)
    {
        m_log.push_back(m_name + " " + what);
        return handles;
    }

    std::string m_name;
    SeenLog& m_log;
};

// A view with the knobs the tests turn: an event factory or none, a controller it
// makes and owns, margins, and a count of the model's updates it was told of.
class TestViewport : public Common::MvcViewport
{
public:
    TestViewport() { SetMapMode(platform::gdi::MM_ANISOTROPIC); }

    bool withFactory = true;
    SeenLog* controllerLog = nullptr; // set: CreateController makes an owned controller
    int updates = 0;
    QPointer<TestController> made;

    using MvcViewport::SetMargins;
    using MvcViewport::SetWnd;

    Common::CEventFactory* GetEventFactory() override { return withFactory ? &m_factory : nullptr; }
    bool CreateController() override
    {
        if (controllerLog != nullptr) {
            made = new TestController("own", *controllerLog);
            SetController(made.data(), true);
        }
        return true;
    }
    void OnUpdate(Common::ISubject*, Common::IMessage*) override { ++updates; }

    // Extents (extent, extent) on both axes and the zoom in percent.
    void Map(int extent, int zoomPercent)
    {
        SetWindowExt(extent, extent);
        SetViewportExt(extent, extent);
        SetZoom(zoomPercent, zoomPercent);
    }

private:
    Common::CEventFactory m_factory;
};

} // namespace viewtest
