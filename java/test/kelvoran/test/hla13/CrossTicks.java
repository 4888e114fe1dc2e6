package kelvoran.test.hla13;

import java.nio.charset.StandardCharsets;

import kelvoran.hla13.NullCallbacks;
import kelvoran.test.CrossTicksDriver;
import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * CrossTicksDriver on two HLA 1.3 adapters joined to `federation` (created
 * from `module` by the first).
 */
public final class CrossTicks extends CrossTicksDriver<Kelvoran> {
    private static final int DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES = 3;
    private final String federation;
    private final String module;
    private final int[] instances = new int[2];

    private CrossTicks(String federation, String module) {
        this.federation = federation;
        this.module = module;
    }

    /** CrossTicksDriver.run on a new pair, each callback making `call`. */
    public static String[] run(String federation, String module, String call, int count, long seconds)
            throws InterruptedException {
        return new CrossTicks(federation, module).run(call, count, seconds);
    }

    /** Runs the pattern: arguments library federation module [call, tick by default]; prints the lines. */
    public static void main(String[] args) throws InterruptedException {
        System.load(args[0]);
        print(run(args[1], args[2], args.length > 3 ? args[3] : "tick", 100, 20));
    }

    /** Callbacks that report each reflection. */
    public static final class Callbacks extends NullCallbacks {
        private final CrossTicksDriver<Kelvoran>.Side side;

        Callbacks(CrossTicksDriver<Kelvoran>.Side side) {
            this.side = side;
        }

        @Override
        public void reflectAttributeValues(int instance, String[] names, String[] values, byte[] tag,
                int orderType, int transportType, byte[] time) {
            side.reflected();
        }
    }

    @Override
    protected Kelvoran join(int index, Side side) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect();
        if (index == 0) {
            adapter.createFederationExecution(federation, module);
        }
        adapter.joinFederationExecution("Crossing " + index, federation, new Callbacks(side));
        int car = adapter.getObjectClassHandle("Car");
        String[] speed = {"Speed"};
        adapter.publishObjectClass0(car, speed);
        adapter.subscribeObjectClassAttributes0(car, speed, false);
        instances[index] = adapter.registerObjectInstance(car, null);
        return adapter;
    }

    @Override
    protected void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    protected void call(String call, Kelvoran adapter) {
        switch (call) {
            case "initInstance":
                adapter.initInstance();
                break;
            default:
                throw new IllegalArgumentException("no call " + call);
        }
    }

    @Override
    protected void update(Kelvoran adapter, int index, String value) {
        adapter.updateAttributeValues0(instances[index], new String[] {"Speed"},
                new byte[][] {value.getBytes(StandardCharsets.UTF_8)}, new byte[] {1}, null);
    }

    @Override
    protected void leave(Kelvoran adapter, boolean last) {
        adapter.resignFederationExecution(DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES);
        if (last) {
            adapter.destroyFederationExecution(federation);
        }
    }
}
