// The twelve-week comparison: a pair of bars a week, without and with the service, in dollars.
import { money } from '@/lib/format';

const WIDTH = 600;
const HEIGHT = 160;

export function WeeklyBars({ weeks }: { weeks: { label: string; without: number; with: number }[] }) {
  const top = Math.max(1, ...weeks.flatMap((week) => [week.without, week.with]));
  const slot = WIDTH / Math.max(1, weeks.length);
  const bar = slot * 0.35;
  const height = (value: number) => (Math.max(0, value) / top) * (HEIGHT - 20);
  return (
    <figure className="flex flex-col gap-2" data-chart="weekly-comparison">
      <figcaption className="ruvo-eyebrow">12-week trend</figcaption>
      <svg viewBox={`0 0 ${WIDTH} ${HEIGHT}`} role="img" aria-label="12-week trend" className="h-40 w-full">
        {weeks.map((week, index) => {
          const x = index * slot + slot * 0.1;
          return (
            <g key={week.label} data-week={week.label}>
              <rect
                x={x}
                y={HEIGHT - 16 - height(week.without)}
                width={bar}
                height={height(week.without)}
                className="fill-ruvo-text-muted"
              >
                <title>{`${week.label} · Without Ruvo: ${money(week.without)}`}</title>
              </rect>
              <rect
                x={x + bar}
                y={HEIGHT - 16 - height(week.with)}
                width={bar}
                height={height(week.with)}
                className="fill-ruvo-brass"
              >
                <title>{`${week.label} · With Ruvo: ${money(week.with)}`}</title>
              </rect>
              <text x={x + bar} y={HEIGHT - 2} textAnchor="middle" className="fill-ruvo-text-muted text-[10px]">
                {week.label}
              </text>
            </g>
          );
        })}
      </svg>
      <p className="flex gap-4 text-label text-ruvo-text-secondary">
        <span className="flex items-center gap-1.5">
          <span aria-hidden="true" className="size-2 rounded-full bg-ruvo-text-muted" />
          Without Ruvo
        </span>
        <span className="flex items-center gap-1.5">
          <span aria-hidden="true" className="size-2 rounded-full bg-ruvo-brass" />
          With Ruvo
        </span>
      </p>
    </figure>
  );
}
