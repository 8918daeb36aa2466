// Writes the golden "MARKETDIC" stream (Dictionary<int, MarketSeri>) and the golden "KINGDIC"
// stream (Dictionary<int, KingSeri>) with a real .NET binary formatter. Build it as the
// assembly "Snoutfield" so the streams name the game's library, then run it with the folder to
// write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/market_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// market: merchants 1 and 2 are stocked, 4 of the first sale line of merchant 1 are bought,
// merchant 2 is dropped and merchant 3 is stocked into its place; merchant 3 wants nothing.
// kings: 14002 and then 14001 are met; 14001 accepts two gifts (stages 0 and 1).
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class CargoSeri {
    public int cargoID;
    public int count;
    public int price;
    public bool isHighLowPrice;

    public CargoSeri(int cargoID, int count, int price, bool isHighLowPrice) {
        this.cargoID = cargoID;
        this.count = count;
        this.price = price;
        this.isHighLowPrice = isHighLowPrice;
    }
}

[Serializable]
public class MarketSeri {
    public List<CargoSeri> cargoForSale;
    public List<CargoSeri> cargoWanted;

    public MarketSeri(List<CargoSeri> cargoForSale, List<CargoSeri> cargoWanted) {
        this.cargoForSale = cargoForSale;
        this.cargoWanted = cargoWanted;
    }
}

[Serializable]
public class KingSeri {
    public int goodwill;
    public List<int> giftID;

    public KingSeri(int goodwill, List<int> giftID) {
        this.goodwill = goodwill;
        this.giftID = giftID;
    }
}

static class MakeGolden {
    static List<CargoSeri> Lines(params CargoSeri[] lines) {
        var list = new List<CargoSeri>();
        foreach (var line in lines) list.Add(line);
        return list;
    }

    static void Write(string path, object value) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, value);
        File.WriteAllBytes(path, stream.ToArray());
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";

        var market = new Dictionary<int, MarketSeri>();
        market.Add(1, new MarketSeri(Lines(new CargoSeri(11, 10, 8, true), new CargoSeri(13, 6, 10, true)),
                                     Lines(new CargoSeri(31, 8, 12, false), new CargoSeri(32, 7, 16, false),
                                           new CargoSeri(37, 6, 24, false))));
        market.Add(2, new MarketSeri(Lines(new CargoSeri(51, 6, 5, false)), Lines(new CargoSeri(61, 5, 23, true))));
        market[1].cargoForSale[0].count -= 4;
        market.Remove(2);
        market.Add(3, new MarketSeri(Lines(new CargoSeri(101, 4, 8, false), new CargoSeri(111, 4, 10, false)),
                                     Lines()));
        Write(Path.Combine(dir, "market_marketdic.bin"), market);

        var kings = new Dictionary<int, KingSeri>();
        kings.Add(14002, new KingSeri(0, new List<int>()));
        kings.Add(14001, new KingSeri(0, new List<int>()));
        kings[14001].giftID.Add(0);
        kings[14001].goodwill += 1;
        kings[14001].giftID.Add(1);
        kings[14001].goodwill += 1;
        Write(Path.Combine(dir, "market_kingdic.bin"), kings);
    }
}
