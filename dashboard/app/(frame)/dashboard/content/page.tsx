import { ContentScreen } from '@/components/content/content-screen';

export default function Page() {
  return <ContentScreen />;
}
