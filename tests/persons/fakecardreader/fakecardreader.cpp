// A stand-in for the identity-card reader's library, for tests. It serves
// the card described by the file named in QX_FAKE_CARD, lines of key=value:
//   port=1016            the port that opens (0: none)
//   auth=1               what authentication returns
//   content=1            what reading the card content returns
//   id=110101198007150011, name=..., sex=男, birthday=19800715
//   fail=name            a field whose read fails (may repeat)
//   reportLength=4000    the length written back after each field read
// Each call is appended to the file named in QX_FAKE_CARD_CALLS, if set.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#if defined(_WIN32)
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

struct Card
{
    std::map<std::string, std::string> values;
    std::set<std::string> failing;
};

Card load()
{
    Card card;
    const char *path = std::getenv("QX_FAKE_CARD");
    if (!path)
        return card;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return card;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
            s.pop_back();
        const auto eq = s.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = s.substr(0, eq), value = s.substr(eq + 1);
        if (key == "fail")
            card.failing.insert(value);
        else
            card.values[key] = value;
    }
    std::fclose(f);
    return card;
}

void note(const std::string &call)
{
    const char *path = std::getenv("QX_FAKE_CARD_CALLS");
    if (!path)
        return;
    if (FILE *f = std::fopen(path, "ab")) {
        std::fprintf(f, "%s\n", call.c_str());
        std::fclose(f);
    }
}

int number(const Card &card, const char *key, int fallback)
{
    const auto it = card.values.find(key);
    return it == card.values.end() ? fallback : std::atoi(it->second.c_str());
}

int field(const char *key, char *buffer, int *length)
{
    const Card card = load();
    note(std::string("field ") + key + " capacity " + std::to_string(*length));
    if (card.failing.count(key))
        return 0;
    const auto it = card.values.find(key);
    if (it == card.values.end())
        return 0;
    // Writes no more than the capacity it was given, terminator included.
    const int capacity = *length;
    const int n = std::min<int>(int(it->second.size()), capacity - 1);
    std::memcpy(buffer, it->second.data(), size_t(n));
    buffer[n] = '\0';
    *length = number(card, "reportLength", n);
    return 1;
}

} // namespace

FAKE_EXPORT int CVR_InitComm(int port)
{
    note("init " + std::to_string(port));
    return port == number(load(), "port", 1001) ? 1 : 0;
}

FAKE_EXPORT int CVR_Authenticate()
{
    note("authenticate");
    return number(load(), "auth", 1);
}

#ifndef FAKE_WITHOUT_READ_CONTENT
FAKE_EXPORT int CVR_Read_FPContent()
{
    note("content");
    return number(load(), "content", 1);
}
#endif

FAKE_EXPORT int GetPeopleIDCode(char *buffer, int *length) { return field("id", buffer, length); }
FAKE_EXPORT int GetPeopleName(char *buffer, int *length) { return field("name", buffer, length); }
FAKE_EXPORT int GetPeopleSex(char *buffer, int *length) { return field("sex", buffer, length); }
FAKE_EXPORT int GetPeopleBirthday(char *buffer, int *length) { return field("birthday", buffer, length); }

FAKE_EXPORT int CVR_CloseComm()
{
    note("close");
    return 1;
}
