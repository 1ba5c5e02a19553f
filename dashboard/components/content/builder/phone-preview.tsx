import { displayName, type BuilderAnswers } from '@/lib/content/builder/answers';
import {
  DEFAULT_BACKGROUND,
  DEFAULT_MAIN_COLOR,
  mainButtonOf,
  PAGE_KINDS,
  pageLabel,
} from '@/lib/content/builder/catalogue';
import { tradeLabel } from '@/lib/content/builder/review-summary';

/** A phone-sized sketch of the site the answers describe, redrawn as the owner answers. */
export function PhonePreview({ answers, generating }: { answers: BuilderAnswers; generating: boolean }) {
  const main = answers.primaryColor || DEFAULT_MAIN_COLOR;
  const background = answers.accentColor || DEFAULT_BACKGROUND;
  const name = displayName(answers);
  const button = mainButtonOf(answers.cta).button;
  const pages = (answers.pages.length > 0 ? answers.pages : PAGE_KINDS.map((page) => page.id)).slice(0, 4);
  return (
    <section aria-label="Live preview" className="flex flex-col gap-2">
      <h3 className="ruvo-eyebrow">Live preview</h3>
      <div
        data-phone-preview=""
        className="mx-auto flex aspect-[9/16] w-full max-w-64 flex-col overflow-hidden rounded-[2rem] border-4 border-ruvo-border-bright"
        style={{ background, color: '#f3efe5' }}
      >
        <div className="flex items-center gap-2 px-3 py-2 text-label" style={{ background: main }}>
          {answers.logoDataUrl ? (
            <img src={answers.logoDataUrl} alt="" className="size-5 rounded object-cover" />
          ) : (
            <span aria-hidden="true" className="block size-3 rounded-full" style={{ background: main }} />
          )}
          <span className="min-w-0 flex-1 truncate font-semibold">{name}</span>
          <span>{button}</span>
        </div>
        {generating ? (
          <p className="m-auto text-body">Thinking…</p>
        ) : (
          <div className="flex flex-1 flex-col gap-3 p-4">
            <p className="text-label uppercase tracking-wide opacity-80">
              {`${tradeLabel(answers.trade) || 'your trade'} in ${answers.primaryCity.trim() || 'your city'}`}
            </p>
            <p className="text-title">{`${name} is ready when you are.`}</p>
            <span
              className="self-start rounded-full px-3 py-1 text-label font-semibold"
              style={{ background: main, color: background }}
            >
              {button}
            </span>
            {answers.photoDataUrls[0] ? (
              <img src={answers.photoDataUrls[0]} alt="" className="h-24 w-full rounded-lg object-cover" />
            ) : (
              <span aria-hidden="true" className="block h-24 w-full rounded-lg bg-white/10" />
            )}
            <ul className="flex flex-col gap-1 text-label">
              {pages.map((kind) => (
                <li key={kind}>{pageLabel(kind)}</li>
              ))}
            </ul>
          </div>
        )}
      </div>
    </section>
  );
}
