// The recovery trend: an area under the weekly recovered amounts, each point titled with its week and amount.
import { money } from '@/lib/format';

const WIDTH = 600;
const HEIGHT = 160;
const PAD = 8;

export function TrendChart({ points }: { points: { label: string; dollars: number }[] }) {
  const top = Math.max(1, ...points.map((point) => point.dollars));
  const step = (WIDTH - 2 * PAD) / Math.max(1, points.length - 1);
  const xy = points.map((point, index) => ({
    ...point,
    x: PAD + index * step,
    y: HEIGHT - PAD - (Math.max(0, point.dollars) / top) * (HEIGHT - 2 * PAD),
  }));
  const line = xy.map((point) => `${point.x},${point.y}`).join(' ');
  const area = `${PAD},${HEIGHT - PAD} ${line} ${xy.at(-1)?.x ?? PAD},${HEIGHT - PAD}`;
  return (
    <figure className="flex flex-col gap-2" data-chart="recovery-trend">
      <figcaption className="ruvo-eyebrow">Recovery trend</figcaption>
      <svg viewBox={`0 0 ${WIDTH} ${HEIGHT}`} role="img" aria-label="Recovery trend" className="h-40 w-full">
        <polygon points={area} className="fill-ruvo-brass/20" />
        <polyline points={line} fill="none" strokeWidth={2} className="stroke-ruvo-brass" />
        {xy.map((point) => (
          <circle
            key={point.label}
            cx={point.x}
            cy={point.y}
            r={4}
            className="fill-ruvo-brass"
            data-point={point.label}
          >
            <title>{`${point.label} · Recovered: ${money(point.dollars)}`}</title>
          </circle>
        ))}
      </svg>
    </figure>
  );
}
