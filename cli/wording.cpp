#include "wording.h"

#include "usagetext.h"

bool JapaneseMessages()
{
    static const bool japanese = JapaneseLocale();
    return japanese;
}

std::string FaultName(std::string_view english)
{
    if (!JapaneseMessages())
        return std::string(english);
    if (english == "division by zero")
        return "ゼロでの割り算";
    if (english == "invalid argument")
        return "範囲外の引数";
    if (english == "overflow")
        return "桁あふれ";
    return std::string(english);
}
