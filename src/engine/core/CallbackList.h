#pragma once

// CallbackList: an ordered list of subscribers, unsubscribed by owner or by object and method.

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Kestrel::Engine {

// An ordered list of subscribers, raised synchronously.
//
// - Subscribe appends; Unsubscribe removes one registration (the most recent
//   matching one); Raise calls every subscriber in subscription order.
// - A member operation subscribed as (object, &T::Method) is unsubscribed the
//   same way, with no token to keep. A plain function can be subscribed with an
//   owner pointer and later removed with UnsubscribeAll(owner).
// - While a raise runs: subscribers added are not called in that raise;
//   subscribers removed and not yet reached are not called; a list that is
//   replaced (assigned) finishes the raise over the subscribers it had when the
//   raise began. Raising allocates nothing.
// - A copy holds its own registrations: changing one list never changes the other.
template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : _block(DeepCopy(other._block)) {}
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) _block = DeepCopy(other._block);
        return *this;
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(CallbackList&&) noexcept = default;

    // The convention for component events: a list that starts with one
    // subscriber doing nothing.
    // Every such list shares one block until it is first changed (copy on
    // write), so making one allocates nothing: a turn makes several per vehicle.
    static CallbackList WithEmptySubscriber() {
        CallbackList list;
        list._block = EmptySubscriberBlock();
        return list;
    }

    void Subscribe(Function function) { Add(std::make_shared<Entry>(std::move(function), Key{})); }

    void Subscribe(const void* owner, Function function) {
        Add(std::make_shared<Entry>(std::move(function), Key::ForOwner(owner)));
    }

    // The member may belong to a base of T and may take its parameters in any
    // form the raised arguments convert to (const std::string& for a string).
    template <class T, class C, class... P>
        requires std::derived_from<T, C> && std::invocable<void (C::*)(P...), C*, Args...>
    void Subscribe(T* object, void (C::*method)(P...)) {
        C* target = object;
        Add(std::make_shared<Entry>([target, method](Args... args) { (target->*method)(args...); },
                                    Key::ForMember(target, method)));
    }
    template <class T, class C, class... P>
        requires std::derived_from<T, C> && std::invocable<void (C::*)(P...) const, const C*, Args...>
    void Subscribe(const T* object, void (C::*method)(P...) const) {
        const C* target = object;
        Add(std::make_shared<Entry>([target, method](Args... args) { (target->*method)(args...); },
                                    Key::ForMember(target, method)));
    }

    template <class T, class C, class... P>
        requires std::derived_from<T, C>
    bool Unsubscribe(T* object, void (C::*method)(P...)) {
        return RemoveLast(Key::ForMember(static_cast<C*>(object), method));
    }
    template <class T, class C, class... P>
        requires std::derived_from<T, C>
    bool Unsubscribe(const T* object, void (C::*method)(P...) const) {
        return RemoveLast(Key::ForMember(static_cast<const C*>(object), method));
    }

    // Removes every subscriber registered with this owner (by either form).
    // A null owner removes nothing: it is not the owner of the anonymous ones.
    void UnsubscribeAll(const void* owner) {
        if (!owner || !_block) return;
        Block& block = Writable();
        std::erase_if(block, [&](const std::shared_ptr<Entry>& e) {
            if (e->key.object != owner) return false;
            e->removed = true;
            return true;
        });
    }

    void Clear() {
        // The shared do-nothing subscriber stays as it is for the other lists.
        if (_block && _block != EmptySubscriberBlock())
            for (auto& e : *_block) e->removed = true;
        _block.reset();
    }

    void Raise(Args... args) const {
        // Holding the block keeps it (and its entries) alive if the list is
        // changed or replaced by a subscriber.
        std::shared_ptr<const Block> block = _block;
        if (!block) return;
        for (const auto& entry : *block) {
            if (!entry->removed) entry->function(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return _block ? _block->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    // Identifies a registration for removal: the object and, for members, the
    // bytes and type of the member pointer.
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        const std::type_info* methodType = nullptr;

        static Key ForOwner(const void* owner) {
            Key key;
            key.object = owner;
            return key;
        }

        template <class T, class M>
        static Key ForMember(T* object, M method) {
            static_assert(sizeof(M) <= sizeof(Key::method), "member pointer larger than expected");
            Key key;
            key.object = static_cast<const void*>(object);
            std::memcpy(key.method.data(), &method, sizeof(M));
            key.methodType = &typeid(M);
            return key;
        }

        bool operator==(const Key& other) const {
            return object == other.object && method == other.method && methodType == other.methodType;
        }
    };

    struct Entry {
        Entry(Function f, Key k) : function(std::move(f)), key(k) {}
        Function function;
        Key key;
        bool removed = false;
    };

    using Block = std::vector<std::shared_ptr<Entry>>;

    static const std::shared_ptr<Block>& EmptySubscriberBlock() {
        static const std::shared_ptr<Block> block = [] {
            auto made = std::make_shared<Block>();
            made->push_back(std::make_shared<Entry>([](Args...) {}, Key{}));
            return made;
        }();
        return block;
    }

    static std::shared_ptr<Block> DeepCopy(const std::shared_ptr<Block>& block) {
        if (!block) return nullptr;
        if (block == EmptySubscriberBlock()) return block;
        auto copy = std::make_shared<Block>();
        for (auto& e : *block)
            if (!e->removed) copy->push_back(std::make_shared<Entry>(e->function, e->key));
        return copy;
    }

    // Copy on write: a raise in progress may hold the block; it must keep
    // seeing the entries it started with.
    Block& Writable() {
        if (!_block)
            _block = std::make_shared<Block>();
        else if (_block.use_count() > 1) {
            // Most changes add one subscriber: room for it saves growing the copy at once.
            auto copy = std::make_shared<Block>();
            copy->reserve(_block->size() + 1);
            copy->assign(_block->begin(), _block->end());
            _block = std::move(copy);
        }
        return *_block;
    }

    void Add(std::shared_ptr<Entry> entry) { Writable().push_back(std::move(entry)); }

    bool RemoveLast(const Key& key) {
        if (!_block) return false;
        for (std::size_t i = _block->size(); i-- > 0;) {
            if ((*_block)[i]->key == key) {
                Block& block = Writable();
                block[i]->removed = true;
                block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Block> _block;
};

}  // namespace Kestrel::Engine
