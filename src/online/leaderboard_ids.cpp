#include "online/leaderboard_ids.h"

namespace online {

const std::array<std::string_view, 46> kClassicLeaderboards{
    kNoLeaderboard,
    "TWC01DMUSA5XKEZHTF",  // level 1
    "TWC02476JFNAWOYNJX",  // level 2
    "TWC03KL4GM7J3VPDGV",  // level 3
    "TWC04NKAPA3B3KV4HC",  // level 4
    "TWC05O3NAHQ5DXG5J2",  // level 5
    "TWC06QQSZMZX6IUWFE",  // level 6
    "TWC07RGONKCCDQX7A5",  // level 7
    "TWC084UQIFLYLDHZF2",  // level 8
    "TWC09YU4DXQG4CHFDI",  // level 9
    "TWC104DT3LFWN5TBOE",  // level 10
    "TWC11A5RWUVTZ3PO7I",  // level 11
    "TWC122ZS7M3COK3G3R",  // level 12
    "TWC13FPD7GCQKBERV3",  // level 13
    "TWC14VI2PKKOUMFFOH",  // level 14
    "TWC15PBOQFPR2BBEYN",  // level 15
    "TWC16KSG2FDQF3SOFC",  // level 16
    "TWC177AJHGEWDVZK7J",  // level 17
    "TWC18ZHOWSRHGURLKZ",  // level 18
    "TWC19EFBRR5NRQ4EIT",  // level 19
    "TWC20YCFRYEX43O7O6",  // level 20
    "TWC21LW4FM6COYS6CH",  // level 21
    "TWC22U7N7ZKP5JPTJH",  // level 22
    "TWC2324C3T52JS2TS3",  // level 23
    "TWC24ZYZ5WUJ7MYE5J",  // level 24
    "TWC25WIU7Q52G7TSDT",  // level 25
    "TWC26U7ZBTH7V3EOA6",  // level 26
    "TWC27H5PDOOXGOTVYZ",  // level 27
    "TWC28IOWO7JNUOJRXY",  // level 28
    "TWC29XFTXEIWNCGH3N",  // level 29
    "TWC30LKDHU5OCOYDQP",  // level 30
    "TWC31CXV34CXAJFHUB",  // level 31
    "TWC322YILLNZSAA7MQ",  // level 32
    "TWC33VV47QNYNIMBZQ",  // level 33
    "TWC34NC5YYTKURAY3S",  // level 34
    "TWC35CKOTNY45ZG6M5",  // level 35
    "TWC36ZMU3CN5RYCHOH",  // level 36
    "TWC37W75TTFD4KRXBK",  // level 37
    "TWC38P75DRYZ4XS73Q",  // level 38
    "TWC39QDILQHTEODLYX",  // level 39
    "TWC40DD3ZTBXGPSWQ2",  // level 40
    "TWC41KEFRW6TYAA3CY",  // level 41
    "TWC42KPWWQ3KAUFCY4",  // level 42
    "TWC434L2FGE44AY5BY",  // level 43
    "TWC44QARYZS7I4ID2M",  // level 44
    "TWC45AGPZ6DBC2B36A",  // level 45
};

const std::array<std::string_view, 16> kNewLeaderboards{
    kNoLeaderboard,
    "TWN01ZDMQAGEOAYQT5",  // level 1
    "TWN02IF6L6KCIICTV6",  // level 2
    "TWN03R3VIQRAA4EVIV",  // level 3
    "TWN04NQZAUPIKPJTBK",  // level 4
    "TWN05SBTEYWRSL263R",  // level 5
    "TWN0637ASLGZQQO5UE",  // level 6
    "TWN07XRJ2NEMCT7XDH",  // level 7
    "TWN083IPIVZGT2VLPN",  // level 8
    "TWN09JYUKURZS3IAEX",  // level 9
    "TWN10SSFGCPAXLNWW2",  // level 10
    "TWN11XXVYBG2OL7ARQ",  // level 11
    "TWN12Z43M2NTXYSPTF",  // level 12
    "TWN13R2H4TBHHWPB5P",  // level 13
    "TWN14XEBDZEVVPIL5U",  // level 14
    "TWN15O7CC5XKVPFR4G",  // level 15
};

}  // namespace online
