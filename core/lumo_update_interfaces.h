#pragma once
// The phase interfaces of the frame loop. A class implements any of the eight; registered with
// ExecutionManager::AddUpdate it is called once per frame in every phase it implements, phase after
// phase in this order: First, Pre, Update, (threaded Update), Late, (threaded Late), Last, End.
// Every interface derives virtually from the one marker, so a member registers through a single
// ILumoUpdateBaseInterface whatever it implements.
namespace QORCore {

class ILumoUpdateBaseInterface {
public:
    virtual ~ILumoUpdateBaseInterface() = default;
};

class ILumoUpdate_FirstSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnFirstUpdate() = 0;
};
class ILumoUpdate_PreSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnPreUpdate() = 0;
};
class ILumoUpdate_UpdateSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnUpdate() = 0;
};
// Runs on the dispatcher's worker threads, members striped over the threads.
class ILumoUpdate_UpdateThreaded : public virtual ILumoUpdateBaseInterface {
public:
    virtual void T_Update() = 0;
};
class ILumoUpdate_LateSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnLateUpdate() = 0;
};
class ILumoUpdate_LateThreaded : public virtual ILumoUpdateBaseInterface {
public:
    virtual void T_LateUpdate() = 0;
};
class ILumoUpdate_LastSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnLastUpdate() = 0;
};
class ILumoUpdate_EndSingle : public virtual ILumoUpdateBaseInterface {
public:
    virtual void OnEndUpdate() = 0;
};

}  // namespace QORCore
