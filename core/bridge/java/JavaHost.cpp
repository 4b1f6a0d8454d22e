/*
 * Turns a call given as class name, method name and signature into a static JNI call. `call`
 * checks the arguments against the parsed signature, finds class and method through two caches,
 * then converts the arguments and runs the method inside one local reference frame. The answer is
 * copied into C++ values before that frame is popped, so no local reference outlives the call. The
 * caches have no lock and the JNIEnv belongs to its thread, so all of this relies on a single
 * calling thread.
 */
#include "core/bridge/java/JavaHost.h"

#include <numeric>

#include "core/bridge/HostSignature.h"
#include "core/bridge/java/JavaText.h"

namespace morvo::java {
namespace {

/// Clears an exception that the last call raised, so that the next JNI call is legal; true when there was one.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Local references that one call makes: a class lookup, the arguments and their elements, the result.
jint localsNeeded(std::span<const HostValue> arguments) {
    // A list counts once for its array and once for each element: one text and a list of three
    // need 4 + 1 + (1 + 3) = 9.
    constexpr jint kFixed = 4;
    return std::accumulate(arguments.begin(), arguments.end(), kFixed, [](jint sum, const HostValue& value) {
        const HostStrings* texts = std::get_if<HostStrings>(&value);
        return sum + 1 + (texts ? static_cast<jint>(texts->size()) : 0);
    });
}

/// Makes Java objects of the call's reference arguments; false when the VM could not.
class ArgumentMaker {
public:
    explicit ArgumentMaker(JNIEnv* env) : env_(env) {}

    std::optional<jvalue> make(JavaType type, const HostValue& value) {
        jvalue made{};
        // The std::get calls below throw when the value holds another type, so a misfit has to
        // leave before the switch.
        if (!fits(type, value)) return std::nullopt;
        switch (type) {
        case JavaType::Boolean: made.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE; return made;
        case JavaType::Int: made.i = std::get<std::int32_t>(value); return made;
        case JavaType::Long: made.j = std::get<std::int64_t>(value); return made;
        case JavaType::Double: made.d = std::get<double>(value); return made;
        case JavaType::Void: return std::nullopt;
        default: break;
        }
        made.l = std::visit([this](const auto& held) { return object(held); }, value);
        // A null reference alone is no failure, since it may be a null argument; only a pending
        // exception tells that the VM could not make the object.
        if (cleared(env_)) return std::nullopt;
        return made;
    }

private:
    // Overload resolution prefers the non-template versions for the types they name; any other
    // held type lands here and reaches Java as null.
    template <class T>
    jobject object(const T&) {
        return nullptr;
    }
    jobject object(const std::string& text) { return toJava(env_, text); }
    jobject object(const HostStrings& texts) {
        jclass stringClass = env_->FindClass("java/lang/String");
        if (!stringClass) return nullptr;
        jobjectArray array = env_->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
        if (!array) return nullptr;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // NewObjectArray has filled the array with nulls, so an absent text only needs its
            // slot left alone.
            if (!texts[i]) continue;
            jstring element = toJava(env_, *texts[i]);
            // Leaves the exception pending on purpose: `make` finds it and gives up the whole
            // call.
            if (!element) return nullptr;
            env_->SetObjectArrayElement(array, static_cast<jsize>(i), element);
            // The array keeps the element alive, so its local reference can go at once.
            env_->DeleteLocalRef(element);
        }
        return array;
    }
    jobject object(const std::vector<float>& numbers) {
        jfloatArray array = env_->NewFloatArray(static_cast<jsize>(numbers.size()));
        if (array) env_->SetFloatArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
        return array;
    }
    jobject object(const Bytes& bytes) {
        jbyteArray array = env_->NewByteArray(static_cast<jsize>(bytes.size()));
        if (array) {
            env_->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                     reinterpret_cast<const jbyte*>(bytes.data()));
        }
        return array;
    }

    JNIEnv* env_;
};

/// Runs the method and reads its result while the local frame still holds it.
std::optional<HostValue> invoke(JNIEnv* env, jclass type, jmethodID method, JavaType result, const jvalue* values) {
    HostValue answer;
    switch (result) {
    // A void method leaves `answer` default-constructed, so success still gives a filled optional.
    case JavaType::Void: env->CallStaticVoidMethodA(type, method, values); break;
    case JavaType::Boolean: answer = env->CallStaticBooleanMethodA(type, method, values) == JNI_TRUE; break;
    case JavaType::Int: answer = std::int32_t{env->CallStaticIntMethodA(type, method, values)}; break;
    case JavaType::Long: answer = std::int64_t{env->CallStaticLongMethodA(type, method, values)}; break;
    case JavaType::Double: answer = env->CallStaticDoubleMethodA(type, method, values); break;
    case JavaType::String: {
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, values));
        if (cleared(env)) break;
        std::optional<std::string> read = toText(env, text);
        // A null text becomes a HostValue that holds nullptr, which is still an answer, unlike an
        // empty optional.
        answer = read ? HostValue(std::move(*read)) : HostValue(nullptr);
        break;
    }
    default: logWarning("the host's methods do not answer with arrays or objects"); return std::nullopt;
    }
    if (cleared(env)) return std::nullopt;
    return answer;
}

}  // namespace

JNIEnv* JavaHost::environment() const {
    void* env = nullptr;
    // GetEnv only looks the thread up and does not attach it; an unattached thread gets an error
    // code here and the call is given up.
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        logWarning("the game called the host from a thread that the Java VM does not know");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

jclass JavaHost::findClass(JNIEnv* env, std::string_view className) {
    if (const auto found = classes_.find(className); found != classes_.end()) return found->second;
    jclass global = nullptr;
    if (jclass local = env->FindClass(std::string(className).c_str())) {
        // The local reference ends with the current native call, while the cached one must serve
        // later calls, hence the global reference.
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    // `cleared` has to stand first: it must run even when `global` is null, or the exception of a
    // failed lookup would stay pending into the next JNI call.
    if (cleared(env) || !global) logWarning("the host has no class {}", className);
    // Null is stored too, so a missing class is looked up and warned about only once.
    classes_.emplace(className, global);
    return global;
}

jmethodID JavaHost::findMethod(JNIEnv* env, jclass type, std::string_view className, std::string_view method,
                               std::string_view signature) {
    // The signature is part of the key because Java methods can be overloaded: class "a/B", method
    // "c" and signature "(I)V" give "a/B.c(I)V", apart from "a/B.c(J)V".
    std::string key = fmt::format("{}.{}{}", className, method, signature);
    if (const auto found = methods_.find(key); found != methods_.end()) return found->second;
    jmethodID id = env->GetStaticMethodID(type, std::string(method).c_str(), std::string(signature).c_str());
    if (cleared(env)) id = nullptr;
    if (!id) logWarning("the host has no method {}.{}", className, method);
    methods_.emplace(std::move(key), id);
    return id;
}

std::optional<HostValue> JavaHost::call(std::string_view className, std::string_view method, std::string_view signature,
                                        std::span<const HostValue> arguments) {
    const std::optional<HostSignature> parsed = HostSignature::parse(signature);
    // Equal counts also keep `parsed->parameters[i]` in range in the loop below.
    if (!parsed || parsed->parameters.size() != arguments.size()) {
        logWarning("no call of {}: its arguments do not fit {}", method, signature);
        return std::nullopt;
    }
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    jclass type = findClass(env, className);
    jmethodID id = type ? findMethod(env, type, className, method, signature) : nullptr;
    if (!id) return std::nullopt;

    // Every reference made for the call goes with its frame, so that calls in a loop leave nothing behind.
    if (env->PushLocalFrame(localsNeeded(arguments)) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop.
        cleared(env);
        return std::nullopt;
    }
    std::optional<HostValue> answer;
    std::vector<jvalue> values;
    ArgumentMaker maker(env);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::optional<jvalue> value = maker.make(parsed->parameters[i], arguments[i]);
        if (!value) break;
        values.push_back(*value);
    }
    // An argument that could not be made ends the loop early and leaves `values` short, so the
    // method is not run; with no arguments both sizes are 0 and it is.
    if (values.size() == arguments.size()) {
        answer = invoke(env, type, id, parsed->result, values.data());
        if (!answer) logWarning("the host's {} failed", method);
    }
    // Must match the push above, so a return added between the two would leave the frame open.
    // Null is passed because no reference has to survive into the outer frame.
    env->PopLocalFrame(nullptr);
    return answer;
}

}  // namespace morvo::java
